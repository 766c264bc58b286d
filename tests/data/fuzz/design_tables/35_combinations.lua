SCombinations = {
  { ItemA = "brass_key", ItemB = "study_door", Result = "study_door_open", Action = "open_study", DeleteA = true },
  { ItemA = "study_door", ItemB = "brass_key", IsWrong = true, OneWay = true },
  { ItemA = "oil_lamp", ItemB = "oil_lamp", Prerequisite = "has_oil" },
  { ItemA = "BRASS_KEY", ItemB = "STUDY_DOOR" },
  { ItemB = "coin" },
}
