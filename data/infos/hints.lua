-- Hint texts of the demo: what the hint button says about the study door,
-- by what the player knows and where the player stands. Once the hall has
-- nothing left to point at, its hint says that the way on is open.
Hints = {
  { Name = "HINT_FIND_KEY", DefaultDesc = "HINT_FIND_KEY", Room1 = "hall", RoomDesc1 = "HINT_HALL_DOOR_FREE" },
  { Name = "HINT_HALL_CHEST", DefaultDesc = "HINT_HALL_CHEST_LOCKED", Keyword1 = "chest_key_made",
    Desc1 = "HINT_HALL_CHEST_KEY", Keyword2 = "hall_chest_open", Desc2 = "HINT_HALL_CHEST_OPEN" },
  { Name = "HINT_DOOR", DefaultDesc = "HINT_DOOR_DEFAULT", ActiveHint = "HINT_DOOR_ACTIVE",
    Keyword1 = "has_key", Desc1 = "HINT_DOOR_KEY", Keyword2 = "door_open", Desc2 = "HINT_DOOR_OPEN",
    Room1 = "garden", RoomDesc1 = "HINT_DOOR_GARDEN" },
  { Name = "HINT_CHEST", DefaultDesc = "HINT_CHEST_DEFAULT", Keyword1 = "chest_found", Desc1 = "HINT_CHEST_FOUND" },
}
