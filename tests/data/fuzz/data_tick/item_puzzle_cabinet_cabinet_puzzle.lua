Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "cabinet_puzzle[puzzle:cabinet]", X = 333, Y = 60, Width = 700, Height = 380,
     ImageWidth = 1024, ImageHeight = 512, LayerID = 10 },
}

Items = {
  { Name = "cabinet_puzzle", Description = "ITEM_CABINET_PUZZLE", IsVisible = true, IsActive = true,
     Cursor = "hand", OnUse = "cabinet_moved" },
}

Actions = {
  { Name = "cabinet_moved", Action = "ADD_SEQUENCE", Var1 = "cabinet_settle" },
}
