-- Hints that act instead of pointing: while the study door is closed and the
-- key is known, the hint opens the chest that holds it; once the hall's
-- chest is open, the hall's dark lamp glows.
HintActions = {
  { Item = "hall_lamp", Actions = "glow_hall_lamp", State = "hall_lamp_dark",
    ItemStates = "hall_chest[hall_chest_open]" },
  { Item = "study_door", Actions = "open_chest", Keyword = "has_key", State = "door_closed" },
  { Item = "oil_lamp", Actions = "light_lamp", DisableHintFX = true, ItemStates = "study_door[door_open]" },
}
