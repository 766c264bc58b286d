Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_vase[colormix]", Image = "vase.png", X = 548, Y = 26, Width = 96, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },
}
