-- A layout with the oddities a damaged file may hold: a grid too large, a
-- missing block sprite name is given, tiles outside the grid, on a taken
-- cell, of an unknown kind, turned far round, locked.
Grid = {
	Width = 2000, Height = 2000, Offset = { -0.5, 1e30 }, Spacing = { 0.01, "x" },
	line = "l", turn = "t", tcross = "tc", cross = "c", block = "b", start = "s", stop = "e", custom1 = "missing",
	Items = {
		{ Node = "start", X = 0, Y = 0, Rot = 1 },
		{ Node = "stop", X = 0, Y = 0, Rot = -7 },
		{ Node = "valve", X = -3, Y = 2 },
		{ Node = "line", X = 999999, Y = 999999, Rot = 2147483647, Locked = 1 },
		{ Node = "custom1", X = 1, Y = 1 },
		{ Node = "cross", X = 2, Y = 1, Layer = -2147483648 },
		{ Node = "tcross", X = 1, Y = 0, Rot = 3, Locked = true },
		7, "text",
	},
}
