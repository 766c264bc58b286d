-- Sparks running round the gallery's frame (data/gallery/gallery.lua), over
-- and over: the head goes once round in three seconds.
SFXGridData =
{
   Looping = 1,
   SpawnContinuousC = 2147483647,
}
SFXGrid =
{
   {
      ParticleSystem = "effects/fuzz.p2d",
      Delay = 0.000000,
      Progress = 3.000000,
      Lines =
      {
         { From = { 0.018302, 0.371094 }, To = { 0.018302, 0.227865 }, },
         { From = { 0.018302, 0.227865 }, To = { 0.098829, 0.227865 }, },
         { From = { 0.098829, 0.227865 }, To = { 0.098829, 0.371094 }, },
         { From = { 0.098829, 0.371094 }, To = { 0.018302, 0.371094 }, },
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
