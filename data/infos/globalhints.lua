-- The demo's global hints, in the order the story needs them.
GlobalHints = {
  { Hint = "find_key_halves", ActiveHint = "HINT_FIND_KEY_HALVES", Item = "hall_key_bow", Chapter = "chapter1",
    ExcludeKeywords = "chest_key_made", ActionRooms = "hall" },
  { Hint = "open_hall_chest", ActiveHint = "HINT_OPEN_HALL_CHEST", Item = "hall_chest", Chapter = "chapter1",
    IncludeKeywords = "chest_key_made", ExcludeKeywords = "hall_chest_open", ActionRooms = "hall" },
  { Hint = "find_key", ActiveHint = "HINT_FIND_KEY", Item = "chest_inside_brass_key", Chapter = "chapter1",
    ExcludeKeywords = "has_key", ActionRooms = "study" },
  { Hint = "light_lamp", ActiveHint = "HINT_LIGHT_LAMP", Item = "oil_lamp", Chapter = "chapter2",
    Actions = "light_lamp", ActionRooms = "garden" },
}
