ActionSequence = {
  { Name = "study_intro", Action = "light_lamp", Delay = 0.5 },
  { Name = "study_intro", Action = "open_chest", Delay = 1.0, WaitForItem = "old_chest" },
}
