TangramGrid = { ElementBases = { { Image = "square.png" } }, Elements = { { ElementBase = 0, Displacements = { { x = 0.0001 } } } } }
