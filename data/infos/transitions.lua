Transitions = {
  { RoomFrom = "study", RoomTo = "garden", CustomTransitionName = "crossfade", Duration = 1.5, IsTwoWay = true },
  { RoomFrom = "study", RoomTo = "attic", CustomTransitionName = "wipe_up", Sound = "stairs", Params = "dir['up']" },
  { RoomFrom = "hall", RoomTo = "study", CustomTransitionName = "inkblot", Duration = 1.2 },
}
