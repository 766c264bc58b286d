j-- Maps: a default, a keyed map of a subgame and a chapter list, a repeated name and rows missing a key.
Maps = {
  { Name = "manor", Room = "map" },
  { Name = "bonus", Room = "map_bonus", Keywords = "garden_done[1]", Subgame = "bonus", Chapter = "ch2; ch3 | " },
  { Name = "MANOR", Room = "map_again" },
  { Name = "no_room" },
  { Room = "nameless" },
  { Name = 5, Room = {} },
}
