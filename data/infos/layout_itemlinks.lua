LayoutItemLinks = {
  { Name = "shelf", Room = "study", Item = "ink_pot", Type = 1, UIDFrom = 1, UIDTo = 3 },
  { Name = "shelf", Room = "study", Item = "coin", Type = 2, UIDFrom = 4 },
}
