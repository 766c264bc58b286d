Layers = {
  { Name = "host[sprite]", Image = "host.png", X = 300, Y = 200, Width = 200, Height = 150, ImageWidth = 200, ImageHeight = 150, LayerID = 5 },
}

Effects = {
  { Name = "found_sparkle", File = "sparkle_silver" },
}
