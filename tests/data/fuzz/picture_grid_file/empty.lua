Grid = { Width = 0, Height = 0, fill = "tile_on.png", Items = { {}, { X = 2 } } }
