-- Sparks that run along a found item's outline as it leaves: short-lived,
-- drifting up a little, gold fading to nothing.
Part2D =
{
   {
      Image = "effects/spark.png",
      MaxC = 300,
      SizeFromMin = { 0.008, 0.008 },
      SizeFromMax = { 0.014, 0.014 },
      Lifespan = { 0.4, 0.8 },
      MinSpeed = { -0.01, -0.02 },
      MaxSpeed = { 0.01, -0.005 },
      GenRate = 0.004,
      Color =
      {
         { 1, 0.95, 0.6, 1 },
         { 1, 0.85, 0.4, 1 },
         { 1, 0.6, 0.2, 0 },
      },
   },
}
System = { SrcWidth = 1366, SrcHeight = 768 }
