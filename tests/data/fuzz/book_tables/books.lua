Book = {
  { Name = "diary", ItemList = "pages[diary], ribbon | seal[wax|red]", PageCount = 3, Duration = 0.6,
    FlipSound = "whoosh", KeywordShow = "open", KeywordHide = "sealed", SaveStatus = true, Looping = true },
  { Name = "atlas", ItemList = "map[atlas]", PageCount = 0, StartPage = 7, FlipLeftSound = "l", FlipRightSound = "r" },
  { ItemList = "x" },
}
BookItems = {
  { Name = "flower", Book = "diary", Page = 2, Action = "take", Keyword = "taken", Cursor = "hand" },
  { Name = "twice", Book = "DIARY", Page = 2, Action = "take", Keyword = "other" },
  { Name = "broken", Book = "diary", Page = 0, Action = "take", Keyword = "k" },
}
BookPageItems = {
  { Book = "diary", Item = "ribbon", Page = 1, ImageSet = "ribbon_red[red], ribbon_blue", KeywordShow = "s" },
  { Book = "ab", Item = "c", Page = 1 },
  { Book = "a", Item = "bc", Page = 1 },
  { Book = "diary", Item = "", Page = 1 },
}
