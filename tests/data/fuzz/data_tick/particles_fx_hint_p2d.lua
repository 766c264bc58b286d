-- The sparks that burst around a minigame's skip button once it has
-- charged: quick, spreading, gold fading to nothing.
Part2D =
{
   {
      Image = "effects/spark.png",
      MaxC = 200,
      SizeFromMin = { 0.006, 0.006 },
      SizeFromMax = { 0.012, 0.012 },
      Lifespan = { 0.5, 1.0 },
      MinSpeed = { -0.02, -0.02 },
      MaxSpeed = { 0.02, 0.02 },
      GenRate = 0.01,
      Color =
      {
         { 1, 0.95, 0.6, 0 },
         { 1, 0.85, 0.4, 1 },
         { 1, 0.6, 0.2, 0 },
      },
   },
}
System = { SrcWidth = 1366, SrcHeight = 768 }
