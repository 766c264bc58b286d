Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_reel[stream:study_reel]", X = 218, Y = 306, Width = 64, Height = 128,
     ImageWidth = 80, ImageHeight = 160, LayerID = 60 },
}

ActionSequence = {
  { Name = "study_reel", Action = "show_study_reel", IsPassive = true, WaitForItem = "study_reel" },
  { Name = "study_reel", Action = "study_reel_over", IsPassive = true },
}

Items = {
  { Name = "study_reel", IsVisible = false, DisableInteraction = true, Properties = "NoLoop" },
}

Actions = {
  { Name = "show_study_reel", Action = "SHOW_ITEM", ItemID = "study_reel", Var1 = "0" },
  { Name = "study_reel_over", Action = "HIDE_ITEM", ItemID = "study_reel", Var1 = "0.5" },
  { Name = "study_reel_over", Action = "SET_KEYWORD", Var1 = "study_reel_seen" },
}
