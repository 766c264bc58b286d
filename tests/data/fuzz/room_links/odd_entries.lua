RoomLinks = {
  SubgameID = "bonus",
  { Name = "attic", Exits = { { Name = "attic" }, { Name = "nowhere" }, { FromItem = "door" }, "stray" } },
  { Name = "attic", Exits = { { Name = "hall" } } },
  { Name = "ghost" },
  { Exits = { { Name = "hall" } } },
  42,
  { Name = "hall", Exits = { { Name = "attic", FromItem = "no_item" }, { Name = "hall", FromItem = 7 } } },
}
