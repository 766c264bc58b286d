MinigameTransitions = {
  { From = "chest_lock", To = "chest_search", StartAnim = "zoomin", CloseAnim = "fadeout", IsTwoWay = true },
}
