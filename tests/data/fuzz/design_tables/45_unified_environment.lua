]UnifiedEnvironment = {
  { Name = "hall_draught", ForceX = 0.02, AttackTimeMin = 0.5, AttackTimeMax = 1.5, SustainTimeMin = 1, SustainTimeMax = 3,
    DecayTimeMin = 1, DecayTimeMax = 2, PauseTimeMin = 2, PauseTimeMax = 5 },
  { Name = "HALL_DRAUGHT", ForceX = -0.01, ForceY = 0.005, SustainTimeMin = 0.5, SustainTimeMax = 1, Gravity = 0.5 },
  { Name = "storm", ForceX = "strong", SustainTimeMax = { 2 }, PauseTimeMin = 3, PauseTimeMax = 1 },
  { Name = "gust_athyi", DecayTimeMax = 0/0 },
  { Name = "gust_iuwia", AttackTimeMax = 1e39 },
  { ForceX = 1 },
  "row",
}
