-- Gear trains that COMPLEX_GEARS turns, one global table per train (the
-- action's Var1 names it). The study's clock has two: its wheels turn on
-- steadily, the smaller one the other way and faster; its escapement ticks
-- a tooth a second and drives the seconds hand a sixtieth of a turn,
-- clockwise (positive angles turn the other way).
study_wheels = {
   RotateSpeed = 24,
   Gears = {
      { Item = "study_gear_big", AutoStart = true },
      { Item = "study_gear_small", Link = "study_gear_big", GearRatio = -1.75 },
   },
}

study_seconds = {
   StepC = 2, RotateTime = 1, StepRatio = 0.2, RotateSpeed = 36, StepSound = "clock_tick",
   Gears = {
      { Item = "study_escapement", AutoStart = true },
      { Item = "study_hand", Link = "study_escapement", GearRatio = -0.16667 },
   },
}
