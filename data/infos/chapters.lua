Chapters = {
  { Name = "chapter1", Desc = "CHAPTER1_DESC", Room = "hall", Goal = "study[find_key]",
    GainItems = "oil_lamp[1]" },
  -- It begins with the first step into the garden (which the study's door
  -- opens whatever the study's state), and its title card shows there; once
  -- the card has gone, the garden's opening clip plays.
  { Name = "chapter2", Desc = "CHAPTER2_DESC", Room = "garden", Keywords = "visited_garden",
    OnEndActions = "play_garden_opening" },
  -- The bonus chapter of the collector's edition.
  { Name = "chapter3", Desc = "CHAPTER3_DESC", Room = "attic", Keywords = "garden_done[1]", IsCE = true },
}
