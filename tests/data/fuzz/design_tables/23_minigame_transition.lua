GMinigameTransitions = {
  { From = "chest_lock", To = "chest_search", StartAnim = "zoom_in", CloseAnim = "fade_out", IsTwoWay = true },
}
