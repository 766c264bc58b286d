Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_film[video:gallery_film]", X = 330, Y = 320, Width = 100, Height = 100,
     ImageWidth = 100, ImageHeight = 100, LayerID = 61 },
}

Items = {
  { Name = "gallery_film", Description = "ITEM_GALLERY_FILM", Tooltip = "ITEM_GALLERY_FILM", IsVisible = true,
     IsActive = true, IsGlowing = true, GlowFX = "video[gallery_film_lit]", Cursor = "hand" },
}
