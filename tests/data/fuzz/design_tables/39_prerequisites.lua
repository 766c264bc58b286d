WPrerequisites = {
  { Item = "study_door", Inventory = "brass_key", FailTooltip = "TIP_DOOR_LOCKED", ReturnFail = true },
  { Item = "old_chest", MouseItem = "coin", Keyword = "chest_found", ItemVisible = "oil_lamp|ink_pot",
    ItemHidden = "coin", ItemState = "study_door", ItemVolume = "ink_pot", BlockDrag = 1 },
  { Item = "STUDY_DOOR" },
}
