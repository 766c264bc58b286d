@ActionEffects = {
  { Name = "wrong_shake", Magnitude = 0.02, Duration = 0.5, CycleCount = 3, TriggerWrong = true },
  { Name = "slow_spin", Duration = 2.0, IsLinear = true },
}
