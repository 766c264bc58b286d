Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "study_reel[stream:study_reel]", X = 8, Y = 200, Width = 80, Height = 160,
     ImageWidth = 80, ImageHeight = 160, LayerID = 85 },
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
