-- Named values shared by the data tables.
Constants =
{
   { Name = "MAX_HINTS", Data = 3 },
   { Name = "GAME_NAME", ValueStr = "Quillfen" },
   -- Seconds a minigame's skip takes to charge, by difficulty.
   { Name = "SKIP_TIMER_EASY", Data = 8 },
   { Name = "SKIP_TIMER_MEDIUM", Data = 15 },
}
