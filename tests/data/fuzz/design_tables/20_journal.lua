DJournal = {
  { ID = "diary", Type = "note", Group = "story", Title = "DIARY_TITLE", Body = "DIARY_PAGE1", Layout = "text" },
  { ID = "diary", Title = "DIARY_TITLE", Body = "DIARY_PAGE2", Image = "diary_sketch", Layout = "image" },
}
