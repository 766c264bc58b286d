RoomLinks = {
  DefaultSubgame = true,
  { Name = "hall", Exits = { { Name = "study", FromItem = "door" }, { Name = "garden", FromItem = "gate" } } },
  { Name = "study", Exits = { { Name = "hall", FromItem = "door" }, { Name = "cellar", FromItem = "ladder" } } },
  { Name = "cellar", Exits = { { Name = "study" } } },
  { Name = "garden" },
}
