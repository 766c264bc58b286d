-- A faint spray left behind a falling drop from the garden's gutter.
Part2D =
{
   {
      Image = "garden/drop.png",
      MaxC = 60,
      SizeFromMin = { 0.002, 0.004 },
      SizeFromMax = { 0.003, 0.006 },
      Lifespan = { 0.2, 0.4 },
      MinSpeed = { -0.004, 0.0 },
      MaxSpeed = { 0.004, 0.02 },
      GenRate = 0.03,
      Color =
      {
         { 0.8, 0.9, 1, 0.6 },
         { 0.8, 0.9, 1, 0 },
      },
   },
}
System = { SrcWidth = 1366, SrcHeight = 768 }
