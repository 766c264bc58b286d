TangramGrid = { RotationCount = 8,
  ElementBases = { { Image = "square.png", RotationCount = 2 }, { Image = "wedge.png" }, { Image = "lost.png", RotationCount = 3 } },
  Elements = {
    { ElementBase = 0, Rotation = 3, Pos = { 0.2, 0.15 }, Displacements = { { x = 0.25 }, { y = 0.2 } } },
    { ElementBase = 1, Rotation = -2, Pos = { 0.5, 0.5 }, Displacements = { { x = 0.05, y = 0.05 } } },
    { ElementBase = 7, Displacements = {} },
    { ElementBase = 0 },
  } }
