Chapters = {
  { Name = "chapter1", Desc = "CHAPTER1_DESC", Room = "hall", Goal = "study[find_key]",
    GainItems = "oil_lamp[1]" },
  { Name = "chapter2", Desc = "CHAPTER2_DESC", Room = "garden", Keywords = "study_done",
    UsedItems = "brass_key" },
  -- The bonus chapter of the collector's edition.
  { Name = "chapter3", Desc = "CHAPTER3_DESC", Room = "attic", Keywords = "garden_done[1]", IsCE = true },
}
