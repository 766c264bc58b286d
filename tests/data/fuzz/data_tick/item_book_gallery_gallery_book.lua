Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_book[book:gallery_book]", X = 530, Y = 180, Width = 100, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 35 },
}

Items = {
  { Name = "gallery_book", Description = "ITEM_GALLERY_BOOK", Tooltip = "ITEM_GALLERY_BOOK", IsVisible = true,
     IsActive = true, Cursor = "hand" },
  { Name = "gallery_book_pages", IsVisible = true, DisableInteraction = true },
}

Book = {
  { Name = "gallery_book", ItemList = "gallery_book_pages[diary]", PageCount = 3, Duration = 0.6,
    FlipSound = "whoosh", SaveStatus = true },
}
