Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "scholar[biped:scholar_idle]", X = 480, Y = 440, Width = 160, Height = 210,
     ImageWidth = 256, ImageHeight = 256, LayerID = 40 },
}

Items = {
  { Name = "scholar", Description = "ITEM_SCHOLAR", Tooltip = "ITEM_SCHOLAR", IsVisible = true, IsActive = true,
     Cursor = "hand", OnUse = "scholar_wave" },
}

Actions = {
  { Name = "scholar_wave", Action = "SET_ANIMATION", ItemID = "scholar", Var1 = "scholar_wave" },
}
