BChapters = {
  { Name = "chapter1", Desc = "CHAPTER1_DESC", Room = "study", Goal = "find_key", Group = "act1",
    GainItems = "oil_lamp[1]" },
  { Name = "chapter2", Desc = "CHAPTER2_DESC", Room = "garden", Keywords = "study_done", Group = "act1",
    UsedItems = "brass_key" },
  { Name = "chapter3", Desc = "CHAPTER3_DESC", Room = "attic", Keywords = "garden_done[1]" },
}
