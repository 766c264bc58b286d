Goals = {
  { GroupName = "hall", Name = "open_hall_chest", Difficulty = "easy", Chapter = "chapter1",
    CheckpointStart = "enter_hall", CheckpointDone = "open_hall_chest" },
  { GroupName = "study", Name = "find_key", Difficulty = "easy", Chapter = "chapter1", CheckpointDone = "find_key" },
  { GroupName = "study", Name = "open_chest", Difficulty = "medium", Chapter = "chapter1",
    CheckpointStart = "find_key", CheckpointDone = "open_chest" },
  { GroupName = "garden", Name = "light_lamp", Chapter = "chapter2", IncludeKeywords = "lamp_found",
    ExcludeKeywords = "oil_lamp_lit" },
  -- The goals the play screen's banner announces after the first ones.
  { GroupName = "study", Name = "solve_lock", Chapter = "chapter1", CheckpointStart = "find_key",
    CheckpointDone = "solve_lock" },
  { GroupName = "garden", Name = "search_garden_chest", Chapter = "chapter2", CheckpointStart = "light_lamp",
    CheckpointDone = "search_chest" },
  -- The attic's chapter: light brought into its dark and its tin star found.
  { GroupName = "attic", Name = "light_attic", Chapter = "chapter3", ExcludeKeywords = "attic_shutter_open" },
  { GroupName = "attic", Name = "find_attic_star", Chapter = "chapter3", ExcludeKeywords = "attic_star_found" },
}
