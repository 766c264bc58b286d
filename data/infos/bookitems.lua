-- Tasks on the pages of the books: while the keyword does not hold, a
-- click on the page runs the action and sets the keyword instead of turning.
BookItems = {
  { Name = "diary_flower", Book = "study_diary", Page = 2, Action = "take_diary_flower",
    Keyword = "diary_flower_taken", Cursor = "hand" },
}
