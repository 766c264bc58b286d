Goals = {
  { GroupName = "hall", Name = "open_hall_chest", Difficulty = "easy", Chapter = "chapter1",
    CheckpointStart = "enter_hall", CheckpointDone = "open_hall_chest" },
  { GroupName = "study", Name = "find_key", Difficulty = "easy", Chapter = "chapter1", CheckpointDone = "find_key" },
  { GroupName = "study", Name = "open_chest", Difficulty = "medium", Chapter = "chapter1",
    CheckpointStart = "find_key", CheckpointDone = "open_chest" },
  { GroupName = "garden", Name = "light_lamp", Chapter = "chapter2", IncludeKeywords = "lamp_found",
    ExcludeKeywords = "oil_lamp_lit" },
}
