Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_lens[zoom:gallery_zoom]", Image = "lens.png", X = 16, Y = 26, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 20 },
}

Items = {
  { Name = "gallery_lens", IsVisible = true, DisableInteraction = true },
  { Name = "gallery_star", IsVisible = true, DisableInteraction = true },
}

Zoom = {
  { Name = "gallery_zoom", Mask = "gallery/lens_mask.png", Scale = { 2, 2 }, HiddenItems = "gallery_star" },
}
