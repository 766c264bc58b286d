-- What the demo's items do together: a coin goes into the old chest, and
-- the ink pot is only ever a wrong guess; the brass key from the chest's
-- search unlocks the study cabinet. In the hall, the two halves of a key make the chest's key, which opens the
-- chest; the oil can lights the lamp and is no use on the chest.
Combinations = {
  { ItemA = "hall_key_bow", ItemB = "hall_key_blade", Result = "chest_key", DeleteA = true, DeleteB = true,
    Action = "make_chest_key" },
  { ItemA = "chest_key", ItemB = "hall_chest", Action = "open_hall_chest", DeleteA = true, OneWay = true },
  { ItemA = "hall_oil_can", ItemB = "hall_lamp", Action = "light_hall_lamp", DeleteA = true, OneWay = true },
  { ItemA = "hall_oil_can", ItemB = "hall_chest", IsWrong = true, OneWay = true },
  { ItemA = "study_chest_coin", ItemB = "study_old_chest", Prerequisite = "chest_found", RequisiteString = "TIP_CHEST_HIDDEN",
    KeepResultOnCursor = true, OneWay = true },
  { ItemA = "oil_lamp", ItemB = "study_ink_pot", IsWrong = true, DisableFailMsg = true },
  { ItemA = "chest_inside_brass_key", ItemB = "study_cabinet", Action = "unlock_study_cabinet", DeleteA = true,
    OneWay = true },
}
