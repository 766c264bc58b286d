AmbientSFX = {
  { Name = "hall", AmbientLoop = "hall_air" },
  { Name = "study", AmbientLoop = "study_air" },
  { Name = "garden", AmbientLoop = "garden_birds", IntervalMin = 4.0, IntervalMax = 12.0,
    SFXSet = "bird_call, leaves", SFX_1 = "branch_snap" },
  { Name = "attic", AmbientLoop = "attic_wind", Footstep = "creak_step", FootstepC = 3, FootstepInterval = 0.4 },
}
