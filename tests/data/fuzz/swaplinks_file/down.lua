-- The second round of the gallery's floor panel ("gallery_pipes"): the
-- start in the top row points down into a turn, a line and a turn lead
-- right and down to the stop at the bottom right.
Grid = {
	Width = 4,
	Height = 3,
	Offset = { 0.312592, 0.250000 },
	Spacing = { 0.000000, 0.000000 },
	line = "gallery_pipes/line.png",
	turn = "gallery_pipes/turn.png",
	tcross = "",
	cross = "gallery_pipes/cross.png",
	block = "gallery_pipes/block.png",
	start = "gallery_pipes/start.png",
	stop = "gallery_pipes/stop.png",
	custom1 = "",
	custom2 = "",
	Items = {
		{ Node = "block", X = 0, Y = 0, Rot = 0, Layer = 50 },
		{ Node = "start", X = 1, Y = 0, Rot = 2, Layer = 50 },
		{ Node = "block", X = 2, Y = 0, Rot = 0, Layer = 50 },
		{ Node = "block", X = 3, Y = 0, Rot = 0, Layer = 50 },
		{ Node = "block", X = 0, Y = 1, Rot = 0, Layer = 50 },
		{ Node = "turn", X = 1, Y = 1, Rot = 0, Layer = 50 },
		{ Node = "line", X = 2, Y = 1, Rot = 1, Layer = 50 },
		{ Node = "turn", X = 3, Y = 1, Rot = 2, Layer = 50 },
		{ Node = "block", X = 0, Y = 2, Rot = 0, Layer = 50 },
		{ Node = "cross", X = 1, Y = 2, Rot = 0, Layer = 50 },
		{ Node = "block", X = 2, Y = 2, Rot = 0, Layer = 50 },
		{ Node = "stop", X = 3, Y = 2, Rot = 0, Layer = 50 },
	},
}
