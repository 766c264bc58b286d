-- What the demo's items do together: the key opens the study door, a coin
-- goes into the old chest, and the ink pot is only ever a wrong guess.
Combinations = {
  { ItemA = "brass_key", ItemB = "study_door", Action = "open_chest",
    Journal = "door_opened", DeleteA = true },
  { ItemA = "coin", ItemB = "old_chest", Prerequisite = "chest_found", RequisiteString = "TIP_CHEST_HIDDEN",
    KeepResultOnCursor = true, OneWay = true },
  { ItemA = "oil_lamp", ItemB = "ink_pot", IsWrong = true, DisableFailMsg = true },
}
