Goals = {
  { GroupName = "study", Name = "find_key", Difficulty = "easy", Chapter = "chapter1", CheckpointDone = "key_found" },
  { GroupName = "study", Name = "open_chest", Difficulty = "medium", Chapter = "chapter1" },
  { GroupName = "garden", Name = "light_lamp", Chapter = "chapter2", IncludeKeywords = "lamp_found" },
}
