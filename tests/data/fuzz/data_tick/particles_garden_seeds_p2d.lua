-- Seeds floating in the garden's air: born slowly over the element's
-- rectangle, they fade in and out over a long life and drift with the
-- room's breeze.
Part2D =
{
   {
      Image = "garden/seed.png",
      MaxC = 120,
      LockRect = 1,
      LockSize = 1,
      SizeFromMin = { 0.005, 0.005 },
      SizeFromMax = { 0.009, 0.009 },
      Lifespan = { 7, 10 },
      MinSpeed = { -0.006, -0.012 },
      MaxSpeed = { 0.006, 0.004 },
      GenRate = 0.09,
      Color =
      {
         { 1, 1, 1, 0 },
         { 1, 1, 0.95, 0.9 },
         { 1, 1, 0.95, 0.9 },
         { 1, 1, 1, 0 },
      },
      Forces =
      {
         { Type = "unienv", Factor = 1 },
      },
   },
}
System = { SrcWidth = 1366, SrcHeight = 768 }
