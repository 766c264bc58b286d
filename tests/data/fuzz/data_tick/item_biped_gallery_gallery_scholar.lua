Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_scholar[biped:scholar_idle]", X = 640, Y = 378, Width = 160, Height = 210,
     ImageWidth = 160, ImageHeight = 210, LayerID = 58 },
}

Items = {
  { Name = "gallery_scholar", Description = "ITEM_SCHOLAR", Tooltip = "ITEM_SCHOLAR", IsVisible = true,
     IsActive = true, IsGlowing = true, GlowFX = "animate[scholar_wave]", Cursor = "hand" },
}

Actions = {
  { Name = "scholar_wave", Action = "SET_ANIMATION", ItemID = "scholar", Var1 = "scholar_wave" },
}
