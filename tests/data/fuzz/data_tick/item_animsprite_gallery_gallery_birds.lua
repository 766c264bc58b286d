Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_birds[animsprite:gallery_birds]", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 1366, ImageHeight = 768, LayerID = 50 },
}

Items = {
  { Name = "gallery_birds", IsVisible = true, DisableInteraction = true },
}
