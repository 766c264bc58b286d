-- The link maze, an example for designers ("example_linkmaze"): pegs slid
-- along the strings to light a lamp each (layouts/example_linkmaze.lua).
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_linkmaze_board", Image = "board.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_linkmaze_lamp_a", Image = "lamp.png", X = 1100, Y = 120, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 80 },
   { Name = "example_linkmaze_lamp_b", Image = "lamp.png", X = 1100, Y = 520, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 80 },
}
