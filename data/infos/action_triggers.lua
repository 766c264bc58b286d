ActionTriggers = {
  { Name = "chest_opened", Action = "open_chest", Room = "study", Item = "old_chest", KeywordsActive = "chest_unlocked",
    KeywordsRemove = "chest_empty" },
  { Name = "attic_dark", Action = "light_lamp", Room = "attic", PostLoadAction = true, WaitForRoom = true },
}
