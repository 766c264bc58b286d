YHints = {
  { Name = "HINT_DOOR", DefaultDesc = "HINT_DOOR_DEFAULT", ActiveHint = "HINT_DOOR_ACTIVE",
    Keyword1 = "has_key", Desc1 = "HINT_DOOR_KEY", Keyword2 = "door_open", Desc2 = "HINT_DOOR_OPEN",
    Room1 = "study", RoomDesc1 = "HINT_DOOR_STUDY" },
  { Name = "HINT_GAP", Keyword2 = "never", Room2 = "garden" },
  { Name = "hint_door" },
}
