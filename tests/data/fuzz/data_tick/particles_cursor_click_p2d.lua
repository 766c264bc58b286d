-- A burst of sparks where the button goes down or up.
Part2D =
{
   {
      Image = "effects/mote.png",
      MaxC = 24,
      LockRect = 1,
      LockSize = 1,
      SizeFromMin = { 0.008, 0.008 },
      SizeFromMax = { 0.012, 0.012 },
      Lifespan = { 0.4, 0.6 },
      MinSpeed = { -0.4, -0.4 },
      MaxSpeed = { 0.4, 0.4 },
      GenRate = 1,
      Color =
      {
         { 1, 1, 0.8, 1 },
         { 1, 0.8, 0.5, 0 },
      },
   },
}
System = { SrcWidth = 1366, SrcHeight = 768 }
