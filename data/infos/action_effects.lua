ActionEffects = {
  { Name = "wrong_shake", Magnitude = 0.02, Duration = 0.5, CycleCount = 3, TriggerWrong = true },
  { Name = "slow_spin", Duration = 2.0, IsLinear = true },
  -- Tipped 12 degrees each way, dying down over four swings.
  { Name = "lamp_rock", Magnitude = 12, Duration = 1.6, CycleCount = 4, DampingFactor = 0.35 },
}
