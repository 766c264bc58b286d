Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "study_reel_button[clickzone:none]", X = 4, Y = 190, Width = 92, Height = 190,
     ImageWidth = 92, ImageHeight = 190, LayerID = 84 },
}

Items = {
  { Name = "study_reel_button", IsVisible = true, IsActive = true, Cursor = "hand", OnUse = "play_study_reel" },
}

Actions = {
  { Name = "play_study_reel", Action = "HIDE_ITEM", ItemID = "study_reel_button", Var1 = "0" },
  { Name = "play_study_reel", Action = "ADD_SEQUENCE", Var1 = "study_reel" },
}
