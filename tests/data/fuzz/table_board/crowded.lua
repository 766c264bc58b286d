TableTop = { Layers = { { Tiles = { { X = 1, Y = 1, Value = 4 }, { X = 2, Y = 2 }, { X = 12, Y = 0 }, { X = 3, Y = 1 },
   { X = 9, Y = 9, Name = "a \"quoted\"\nname" } } }, { LayerID = 0, Tiles = { { X = 1, Y = 1 } } } } }
