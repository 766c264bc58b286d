-- Two seeds whose small steps fill the region to the lattice's node limit, in a turn of eight steps.
TangramGrid = { RotationCount = 8,
  ElementBases = { { Image = "square.png", RotationCount = 8 }, { Image = "wedge.png", RotationCount = 2 } },
  Elements = {
    { ElementBase = 0, Rotation = 3, Pos = { 0.2, 0.15 }, Displacements = { { x = 0.006 }, { y = 0.0066 }, { x = -0.006 }, { y = -0.0066 } } },
    { ElementBase = 1, Rotation = 5, Pos = { 0.5, 0.5 }, Displacements = { { x = 0.005, y = 0.005 }, { x = -0.005, y = 0.005 } } },
  } }
