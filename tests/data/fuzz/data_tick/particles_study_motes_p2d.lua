-- Motes over the study's orb while the pointer is on it: tiny, still and
-- short-lived; the orb keeps only those born on its round face.
Part2D =
{
   {
      Image = "effects/mote.png",
      MaxC = 40,
      LockRect = 1,
      LockSize = 1,
      SizeFromMin = { 0.002, 0.002 },
      SizeFromMax = { 0.003, 0.003 },
      Lifespan = { 0.3, 0.6 },
      MinSpeed = { 0, 0 },
      MaxSpeed = { 0, 0 },
      GenRate = 1,
      Color =
      {
         { 1, 1, 1, 1 },
         { 1, 1, 0.8, 0 },
      },
   },
}
System = { SrcWidth = 1366, SrcHeight = 768 }
