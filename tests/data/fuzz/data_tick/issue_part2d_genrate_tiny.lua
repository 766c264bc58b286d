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
      GenRate = 1e-10,
      Color =
      {
         { 1, 0.9, 0.5, 0 },
         { 1, 0.85, 0.4, 1 },
         { 1, 0.6, 0.2, 0 },
      },
   },
}
System = { SrcWidth = 1366, SrcHeight = 768 }
