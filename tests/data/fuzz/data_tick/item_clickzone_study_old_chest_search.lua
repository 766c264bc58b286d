Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "old_chest_search[clickzone:none]", X = 880, Y = 600, Width = 216, Height = 70,
     ImageWidth = 216, ImageHeight = 70, LayerID = 39 },
}

Items = {
  { Name = "old_chest_search", IsVisible = true, IsActive = true, Cursor = "hand", OnUse = "search_old_chest" },
}

Actions = {
  { Name = "search_old_chest", Action = "START_MINIGAME", Var1 = "chest_search" },
}
