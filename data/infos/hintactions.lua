-- Hints that act instead of pointing: the oil lamp's hint lights it. In the hall the
-- item the hint points at glows: a find on the floor, the locked chest, and
-- the dark lamp; so does the study's door when the hint leads back through
-- it to the hall.
HintActions = {
  { Item = "hall_key_bow", Actions = "glow_hinted" },
  { Item = "hall_key_blade", Actions = "glow_hinted" },
  { Item = "hall_oil_can", Actions = "glow_hinted" },
  { Item = "hall_chest", Actions = "glow_hinted", State = "hall_chest_locked" },
  { Item = "hall_lamp", Actions = "glow_hinted", State = "hall_lamp_dark" },
  { Item = "study_exit", Actions = "glow_hinted" },
  { Item = "oil_lamp", Actions = "light_lamp", DisableHintFX = true },
}
