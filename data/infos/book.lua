-- The demo's books. The study's diary shows its pages in the picture of
-- the item "study_diary_pages" (diary001, diary002, ... from ui/sprites.lua):
-- its second page holds a pressed flower that a click takes out, which
-- opens the third page, sealed until then (keywords diary_sealed_3 and
-- diary_open_3); the page read last is kept in the profile.
Book = {
  { Name = "study_diary", ItemList = "study_diary_pages[diary]", PageCount = 3, Duration = 0.6,
    FlipSound = "whoosh", KeywordShow = "diary_open", KeywordHide = "diary_sealed", SaveStatus = true },
  -- The gallery's book: the diary's pages, turned by a click.
  { Name = "gallery_book", ItemList = "gallery_book_pages[diary]", PageCount = 3, Duration = 0.6,
    FlipSound = "whoosh", SaveStatus = true },
}
