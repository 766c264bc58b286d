LayoutItemLinks = {
  { Name = "shelf", Room = "study", Item = "study_ink_pot", Type = 1, UIDFrom = 1, UIDTo = 3 },
  { Name = "shelf", Room = "study", Item = "study_chest_coin", Type = 2, UIDFrom = 4 },
}
