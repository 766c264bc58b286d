-- A step of minus zero, and a zero written after it: both must read back as they were written.
TangramGrid = { RotationCount = 8,
  ElementBases = { { Image = "wedge.png", RotationCount = 2 } },
  Elements = {
    { ElementBase = 0, Rotation = 5, Pos = { 0.5, 0.5 }, Displacements = { { x = 0.005, y = 0.005 }, { x = -0.000, y = 0.005 } } },
  } }
