Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "attic_exit[clickzone:bottom]", X = 0, Y = 588, Width = 1366, Height = 180,
     ImageWidth = 1366, ImageHeight = 180, LayerID = 90 },
}

Items = {
  { Name = "attic_exit", Description = "ITEM_ATTIC_EXIT", Tooltip = "ITEM_ATTIC_EXIT", IsVisible = true,
     IsActive = true, Cursor = "down", Properties = "FillW", OnUse = "go_garden" },
}

Actions = {
  { Name = "go_garden", Action = "GO_ROOM", Var1 = "garden" },
}
