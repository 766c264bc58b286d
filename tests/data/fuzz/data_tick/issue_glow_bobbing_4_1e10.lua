Layers = {
  { Name = "lamp[sprite]", Image = "lamp.png", X = 300, Y = 200, Width = 200, Height = 150, ImageWidth = 200, ImageHeight = 150, LayerID = 5 },
}
Items = {
  { Name = "lamp", IsVisible = true, IsActive = true, IsGlowing = true, GlowFX = "bobbing[4,1e10]" },
}
