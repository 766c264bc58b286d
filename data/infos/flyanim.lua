-- Timing of the fly animations, named by the animation's parameters
-- (fly_top[drop_in] reads the row "drop_in").
FlyAnim = {
  { Name = "drop_in", Duration = 0.6, Delay = 0.15, PlayOnStart = true, PlayOnEnd = true, RotationCount = 2 },
  { Name = "arrive_only", Duration = 0.4, PlayOnStart = true },
  { Name = "deal_in", Duration = 0.5, Delay = 0.1, PlayOnStart = true, PlayOnEnd = true, RotationCount = 1 },
  { Name = "slow_gather", Duration = 1.0, Delay = 0.0, PlayOnStart = true, PlayOnEnd = true, RotationCount = 0 },
}
