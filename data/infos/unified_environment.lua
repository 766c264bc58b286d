-- Winds that rooms can switch on by name: every row is one gust of its
-- environment (rise, hold and fall times in seconds, then a pause), and
-- the gusts of one name play in turn.
UnifiedEnvironment = {
  { Name = "hall_draught", ForceX = 0.02, AttackTimeMin = 0.5, AttackTimeMax = 1.5, SustainTimeMin = 1, SustainTimeMax = 3,
    DecayTimeMin = 1, DecayTimeMax = 2, PauseTimeMin = 2, PauseTimeMax = 5 },
  { Name = "hall_draught", ForceX = -0.01, ForceY = 0.005, SustainTimeMin = 0.5, SustainTimeMax = 1,
    DecayTimeMin = 0.5, DecayTimeMax = 1, PauseTimeMin = 4, PauseTimeMax = 8 },
  -- The garden's breeze: a strong gust that lifts a little, then a soft one.
  { Name = "garden_breeze", ForceX = 0.05, ForceY = -0.006, AttackTimeMin = 1, AttackTimeMax = 2, SustainTimeMin = 2,
    SustainTimeMax = 4, DecayTimeMin = 1, DecayTimeMax = 2, PauseTimeMin = 1, PauseTimeMax = 2 },
  { Name = "garden_breeze", ForceX = 0.025, AttackTimeMin = 0.5, AttackTimeMax = 1, SustainTimeMin = 1,
    SustainTimeMax = 2, DecayTimeMin = 1, DecayTimeMax = 1.5, PauseTimeMin = 1, PauseTimeMax = 3 },
}
