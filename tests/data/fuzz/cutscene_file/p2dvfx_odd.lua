-- An emitter of no known type emitting every tick, from an odd rectangle.
Part2D = { { MaxC = 3, Lifespan = { 0, -1 } } }
System = { SrcWidth = 0, SrcHeight = 768 }
VFXP2DEmitter = { Type = "spray", GenTimeLim = 0, GenMin = { 0/0, 1e30 }, GenMax = "wide" }
