Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_clouds[scroll:gallery_clouds]", X = 690, Y = 36, Width = 130, Height = 108,
     ImageWidth = 130, ImageHeight = 108, LayerID = 68 },
}

ScrollLayers = {
  { Name = "gallery_clouds", Image = "garden/clouds.png", Speed = { 0.03, 0 } },
}
