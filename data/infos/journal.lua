Journal = {
  { ID = "diary", Type = "note", Group = "story", Title = "DIARY_TITLE", Body = "DIARY_PAGE1", Layout = "text" },
  { ID = "diary", Title = "DIARY_TITLE", Body = "DIARY_PAGE2", Image = "diary_sketch", Layout = "sketch" },
  -- The study door's key: the combination that opens it writes this page.
  { ID = "door_opened", Group = "story", Title = "DOOR_OPENED_TITLE", Body = "DOOR_OPENED_PAGE", Layout = "text" },
  -- The note in the hall's chest, which the chest writes into the journal as
  -- it opens: the combination of the study chest's lock
  -- (chest_lock/combination.lua), as the lock's dial is worked.
  { ID = "chest_note", Type = "note", Group = "story", Title = "CHEST_NOTE_TITLE", Body = "CHEST_NOTE_PAGE",
    Layout = "text" },
}
