Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "garden_exit[clickzone:bottom]", X = 0, Y = 588, Width = 1366, Height = 180,
     ImageWidth = 1366, ImageHeight = 180, LayerID = 90 },
}

Items = {
  { Name = "garden_exit", Description = "ITEM_GARDEN_EXIT", Tooltip = "ITEM_GARDEN_EXIT", IsVisible = true,
     IsActive = true, Cursor = "down", Properties = "FillW", OnUse = "go_study" },
}

Actions = {
  { Name = "go_study", Action = "GO_ROOM", Var1 = "study" },
}
