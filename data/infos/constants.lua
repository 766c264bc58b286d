-- Named values shared by the data tables.
Constants =
{
   { Name = "MAX_HINTS", Data = 3 },
   { Name = "GAME_NAME", ValueStr = "Quillfen" },
   -- Seconds a minigame's skip takes to charge, by difficulty.
   { Name = "SKIP_TIMER_EASY", Data = 8 },
   { Name = "SKIP_TIMER_MEDIUM", Data = 15 },
   { Name = "SKIP_TIMER_HARD", Data = 30 },
   -- Seconds the play screen shows the goals, the help, the companion's
   -- hint, a global hint and a hint's message; the goal banner's hold.
   { Name = "SHOW_GOALS_TIME", Data = 4 },
   { Name = "SHOW_HELP_TIME", Data = 4 },
   { Name = "NPC_HINT_TIME", Data = 15 },
   { Name = "GLOBAL_HINT_TIME", Data = 4 },
   { Name = "SHOW_HINT_TIME", Data = 4 },
   { Name = "FLOAT_GOAL_TIME", Data = 5 },
   -- The companion's widget, as a factor on its size.
   { Name = "HINT_PET_SCALE", Data = 1 },
   -- By difficulty: seconds until a search scene's hint charges, between
   -- the rooms' glints and of a misclick's penalty, and the misclicks
   -- allowed before the penalty.
   { Name = "HO_TIMER_EASY", Data = 10 },
   { Name = "HO_TIMER_MEDIUM", Data = 15 },
   { Name = "HO_TIMER_HARD", Data = 25 },
   { Name = "GLINT_TIMER_EASY", Data = 10 },
   { Name = "GLINT_TIMER_MEDIUM", Data = 15 },
   { Name = "GLINT_TIMER_HARD", Data = 30 },
   { Name = "HO_PENALTY_EASY", Data = 2 },
   { Name = "HO_PENALTY_MEDIUM", Data = 4 },
   { Name = "HO_PENALTY_HARD", Data = 6 },
   { Name = "HO_MAX_MISCLICK_COUNT_EASY", Data = 12 },
   { Name = "HO_MAX_MISCLICK_COUNT_MEDIUM", Data = 10 },
   { Name = "HO_MAX_MISCLICK_COUNT_HARD", Data = 6 },
}
