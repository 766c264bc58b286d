Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "study_banner[vanim:banner]", X = 560, Y = 80, Width = 160, Height = 120,
     ImageWidth = 256, ImageHeight = 128, LayerID = 80 },
}

Items = {
  { Name = "study_banner", IsVisible = true, DisableInteraction = true, Properties = "anchor['top']" },
}
