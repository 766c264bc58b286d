Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "garden_clouds[scroll:garden_clouds]", X = 0, Y = 8, Width = 2732, Height = 128,
     ImageWidth = 2732, ImageHeight = 128, LayerID = 95 },
}

ScrollLayers = {
  { Name = "garden_clouds", Image = "garden/clouds.png", Speed = { 0.02, 0 } },
}
