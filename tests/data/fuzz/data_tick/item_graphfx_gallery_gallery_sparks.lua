Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_sparks[graphfx:effects/gallery_sparks.lua]", X = 20, Y = 170, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 61 },
}

Items = {
  { Name = "gallery_sparks", IsVisible = true, IsActive = true, DisableInteraction = true },
}
