Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "desk_lens[zoom:desk_zoom]", Image = "desk_lens.png", X = 686, Y = 540, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 20 },
}

Items = {
  { Name = "desk_lens", IsVisible = true, DisableInteraction = true },
  { Name = "ink_pot", Description = "ITEM_INK_POT", IsVisible = true, IsActive = true, Group = "study",
     Properties = "sync[on]" },
}

Zoom = {
  { Name = "desk_zoom", Mask = "study/desk_lens_mask.png", Scale = { 2, 2 }, HiddenItems = "ink_pot" },
}
