Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_exit[clickzone:bottom]", X = 0, Y = 588, Width = 1366, Height = 180,
     ImageWidth = 1366, ImageHeight = 180, LayerID = 90 },
}

Items = {
  { Name = "gallery_exit", Description = "ITEM_GALLERY_EXIT", Tooltip = "ITEM_GALLERY_EXIT", IsVisible = true,
     IsActive = true, Cursor = "down", Properties = "FillW", OnUse = "go_study" },
}

Actions = {
  { Name = "go_study", Action = "GO_ROOM", Var1 = "study" },
}
