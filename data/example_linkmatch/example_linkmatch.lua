-- The link match, an example for designers ("example_linkmatch"): pegs
-- on the places of layouts/example_linkmatch.lua joined by strings.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_linkmatch_felt", Image = "felt.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_linkmatch_board", Image = "board.png", X = 427, Y = 90, Width = 512, Height = 512,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   { Name = "example_linkmatch_hole_1", Image = "hole.png", X = 651, Y = 94, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
   { Name = "example_linkmatch_hole_2", Image = "hole.png", X = 860, Y = 246, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
   { Name = "example_linkmatch_hole_3", Image = "hole.png", X = 780, Y = 492, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
   { Name = "example_linkmatch_hole_4", Image = "hole.png", X = 522, Y = 492, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
   { Name = "example_linkmatch_hole_5", Image = "hole.png", X = 442, Y = 246, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
}
