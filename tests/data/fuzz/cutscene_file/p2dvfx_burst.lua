-- Two groups bursting over a rectangle every half second.
Part2D =
{
   { Image = "fx/dot.png", MaxC = 20, Lifespan = { 1, 2 }, SizeFromMin = { 0.01, 0.01 },
     SizeFromMax = { 0.02, 0.02 }, MinSpeed = { -0.1, -0.1 }, MaxSpeed = { 0.1, 0.1 } },
   { Image = "fx/dot.png", MaxC = 5, IsSecondary = 1, Lifespan = { 0.5, 0.5 } },
}
System = { SrcWidth = 1366, SrcHeight = 768 }
VFXP2DEmitter =
{
   Type = "BURST",
   GenTimeLim = 0.5,
   GenMin = { -0.1, -0.05 },
   GenMax = { 0.1, 0.05 },
}
