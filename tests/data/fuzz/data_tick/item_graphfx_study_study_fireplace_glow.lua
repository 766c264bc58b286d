Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "study_fireplace_glow[graphfx:effects/study_fireplace_glow.lua]", X = 560, Y = 240, Width = 180,
     Height = 195, ImageWidth = 256, ImageHeight = 256, LayerID = 61 },
}

Items = {
  { Name = "study_fireplace_glow", IsVisible = true, IsActive = true, DisableInteraction = true },
}
