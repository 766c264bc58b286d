Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "study_diary[book:study_diary]", X = 1150, Y = 568, Width = 90, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 35 },
}

Items = {
  { Name = "study_diary", Description = "ITEM_STUDY_DIARY", Tooltip = "ITEM_STUDY_DIARY", IsVisible = true,
     IsActive = true, Cursor = "hand" },
  { Name = "study_diary_pages", IsVisible = true, DisableInteraction = true },
}

Book = {
  { Name = "study_diary", ItemList = "study_diary_pages[diary]", PageCount = 3, Duration = 0.6,
    FlipSound = "whoosh", KeywordShow = "diary_open", KeywordHide = "diary_sealed", SaveStatus = true },
}
