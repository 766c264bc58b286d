-- The study's first visit: half a second after the player comes in its
-- lamp lights, and a second and a half later the light shows on the wall beside the
-- old chest. The player may go on clicking meanwhile.
ActionSequence = {
  { Name = "study_intro", Action = "light_study_lamp", Delay = 0.5, IsPassive = true },
  { Name = "study_intro", Action = "show_lamp_light", Delay = 1.5, IsPassive = true, WaitForItem = "study_old_chest" },
  -- The cabinet's puzzle is tested a second and a half after a release:
  -- by then a lever has snapped, tiles have glided home and a knob has
  -- run to where it was let go.
  { Name = "cabinet_settle", Action = "check_cabinet_puzzle", Delay = 1.5, IsPassive = true },
  -- The study's reel plays to its end before it is put away.
  { Name = "study_reel", Action = "show_study_reel", IsPassive = true, WaitForItem = "study_reel" },
  { Name = "study_reel", Action = "study_reel_over", IsPassive = true },
}
