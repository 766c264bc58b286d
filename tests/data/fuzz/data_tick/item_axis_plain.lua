Layers = {
  { Name = "fuzzed[axis:fuzz]", Image = "fuzzed.png", X = 100, Y = 100, Width = 200, Height = 150, ImageWidth = 200, ImageHeight = 150, LayerID = 5 },
}
