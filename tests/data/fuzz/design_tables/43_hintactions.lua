[HintActions = {
  { Item = "study_door", Actions = "point_key", Keyword = "has_key", DisableHintFX = true },
  { Item = "study_door", Actions = "point_lamp", State = "door_closed", StateVolume = 1, CorrectState = true,
    CorrectVolume = true, ItemStates = "oil_lamp[lit]|ink_pot", ItemVolumes = "coin[2], vase[x]" },
  { Actions = "nameless" },
}
