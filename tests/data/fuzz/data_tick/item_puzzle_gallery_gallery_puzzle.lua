Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_puzzle[puzzle:gallery]", X = 20, Y = 310, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 55 },
}

Items = {
  { Name = "gallery_puzzle", Description = "ITEM_GALLERY_PUZZLE", IsVisible = true, IsActive = true, Cursor = "hand" },
}
