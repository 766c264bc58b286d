Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "garden_birds[animsprite:garden_birds]", X = 0, Y = 0, Width = 2732, Height = 768,
     ImageWidth = 2732, ImageHeight = 768, LayerID = 80 },
}

Items = {
  { Name = "garden_birds", IsVisible = true, DisableInteraction = true },
}

SoundMap = {
  { Name = "garden_birds", Type = "loop" },
}
