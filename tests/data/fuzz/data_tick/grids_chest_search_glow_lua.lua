-- The old chest's search done (infos/minigames.lua, "chest_search"): sparks
-- run once round the hold's floor, in two seconds, and the effect ends.
SFXGridData =
{
   Looping = 0,
   SpawnContinuousC = -1,
}
SFXGrid =
{
   {
      ParticleSystem = "effects/fuzz.p2d",
      Delay = 0.000000,
      Progress = 2.000000,
      Lines =
      {
         { From = { 0.150000, 0.750000 }, To = { 0.150000, 0.250000 }, },
         { From = { 0.150000, 0.250000 }, To = { 0.850000, 0.250000 }, },
         { From = { 0.850000, 0.250000 }, To = { 0.850000, 0.750000 }, },
         { From = { 0.850000, 0.750000 }, To = { 0.150000, 0.750000 }, },
      },
   },
}

-- Sparks left behind by a grid set's head: short-lived, hardly moving,
-- fading from gold to nothing.
Part2D =
{
   {
      Image = "effects/spark.png",
      MaxC = 240,
      SizeFromMin = { 0.006, 0.006 },
      SizeFromMax = { 0.01, 0.01 },
      Lifespan = { 0.8, 1.4 },
      MinSpeed = { -0.002, -0.004 },
      MaxSpeed = { 0.002, 0.001 },
      GenRate = 0.008,
      Color =
      {
         { 1, 0.9, 0.5, 0 },
         { 1, 0.85, 0.4, 1 },
         { 1, 0.6, 0.2, 0 },
      },
   },
}
System = { SrcWidth = 1366, SrcHeight = 768 }
