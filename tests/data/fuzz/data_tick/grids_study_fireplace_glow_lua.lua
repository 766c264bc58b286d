-- A glowing outline traced around the study's fireplace, over and over:
-- the head runs round its stone frame in four seconds, leaving sparks.
SFXGridData =
{
   Looping = 1,
   SpawnContinuousC = -1,
}
SFXGrid =
{
   {
      ParticleSystem = "effects/fuzz.p2d",
      Delay = 0.000000,
      Progress = 4.000000,
      Lines =
      {
         { From = { 0.414348, 0.558594 }, To = { 0.414348, 0.320313 }, },
         { From = { 0.414348, 0.320313 }, To = { 0.537335, 0.320313 }, },
         { From = { 0.537335, 0.320313 }, To = { 0.537335, 0.558594 }, },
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
