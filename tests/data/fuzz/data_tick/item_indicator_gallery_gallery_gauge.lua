Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_gauge[indicator:study_gauge]", X = 710, Y = 180, Width = 90, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 35 },
}

Items = {
  { Name = "study_gauge", Description = "ITEM_STUDY_GAUGE", IsVisible = true, DisableInteraction = true,
     Properties = "StartProgress[0.1],ChangeSound['click']" },
  { Name = "gallery_gauge", IsVisible = true, DisableInteraction = true, Properties = "StartProgress[0.3]" },
}
