-- Droplets thrown up where a drop from the garden's gutter lands.
Part2D =
{
   {
      Image = "garden/drop.png",
      MaxC = 6,
      SizeFromMin = { 0.003, 0.006 },
      SizeFromMax = { 0.004, 0.008 },
      Lifespan = { 0.3, 0.5 },
      MinSpeed = { -0.06, -0.12 },
      MaxSpeed = { 0.06, -0.05 },
      GenRate = 0,
      Color =
      {
         { 0.8, 0.9, 1, 0.9 },
         { 0.8, 0.9, 1, 0 },
      },
   },
}
System = { SrcWidth = 1366, SrcHeight = 768 }
