-- What must hold before the demo's items may be touched.
Prerequisites = {
  { Item = "hall_door", Keyword = "hall_chest_open", FailTooltip = "TIP_HALL_DOOR_STUCK" },
}
