-- Sparks left behind the pointer while it moves: small, quick to fade,
-- drifting down a little.
Part2D =
{
   {
      Image = "effects/mote.png",
      MaxC = 80,
      LockRect = 1,
      LockSize = 1,
      SizeFromMin = { 0.006, 0.006 },
      SizeFromMax = { 0.01, 0.01 },
      Lifespan = { 0.5, 0.8 },
      MinSpeed = { -0.02, 0.01 },
      MaxSpeed = { 0.02, 0.05 },
      GenRate = 0.02,
      Color =
      {
         { 1, 0.9, 0.6, 1 },
         { 0.8, 0.6, 1, 0.8 },
         { 0.6, 0.5, 1, 0 },
      },
   },
}
System = { SrcWidth = 1366, SrcHeight = 768 }
