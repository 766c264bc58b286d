ZGlobalHints = {
  { Hint = "find_key", ActiveHint = "HINT_FIND_KEY", Item = "brass_key", Chapter = "chapter1",
    IncludeKeywords = "a, b", ExcludeKeywords = "has_key", ActionRooms = "study" },
  { ActiveHint = "dropped" },
  { Hint = "open_door", Version = "ce|demo", Checkpoint = "cp1;cp2", Condition = "%x" },
  { Hint = "FIND_KEY" },
}
