i-- The items that open slave scenes over a hidden-object scene.
SlaveActivators = {
  { Name = "chest_search", Item = "chest_lid", Minigame = "chest_tray", HintID = "HINT_TRAY" },
  { Name = "chest_search", Item = "chest_box", Minigame = "chest_box_ho", IgnoreItems = true },
  { Name = "CHEST_SEARCH", Item = "chest_drawer", Minigame = "drawer_ho", DisableVerify = 1 },
  { Item = "nameless" },
  { Name = "odd", Item = 3, Minigame = {}, IgnoreItems = "no" },
}
