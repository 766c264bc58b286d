^-- Two trains: a clock that steps, a mill that turns on, and a name that
-- clashes with the clock's.
Clock = {
   RotateSpeed = 30, RotateTime = 2, StepC = 2, StepRatio = 0.25, StepSound = "tick", KeywordDone = "clock_fixed",
   Gears = {
      { Item = "escapement", AutoStart = true, KeywordStart = "wound", KeywordStop = "jammed" },
      { Item = "hand", Link = "escapement", GearRatio = 0.5 },
   },
}
Mill = { Persistent = 1, Gears = { { Item = "sail", AutoStart = 1 }, { Item = "stone", Link = "sail", GearRatio = -2 } } }
clock = { RotateSpeed = "fast", Gears = "none" }
