f-- Indicators shown while pieces are in place or on waypoints.
IndicatorAnim = {
  { Name = "dial", ShowDuration = 0.5, HideDuration = 0, BlockAll = true, Item = "lamp", ItemSet = "red|blue", WaypointSet = "slot,7" },
  { Name = "dial", Item = "bulb", ItemSet = "green", BlockItems = 1 },
  { Name = "near", Item = "lamp", WaypointSet = "slot", ProximityOnly = true },
  { Name = "dial", Item = "" },
  { Name = "bare" },
}
