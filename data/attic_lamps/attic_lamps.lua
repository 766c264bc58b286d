-- The attic's lamp maze, seen close up (infos/minigames.lua, "attic_lamps"):
-- a dark board with two unlit lamps; two pegs slide along the strings
-- between five places (layouts/attic_lamps.lua). A lamp lights while a peg
-- stands on its place; with both lit the maze is solved.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "attic_lamps_board", Image = "board.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "attic_lamps_lamp_a", Image = "lamp.png", X = 1100, Y = 120, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 80 },
   { Name = "attic_lamps_lamp_b", Image = "lamp.png", X = 1100, Y = 520, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 80 },
}
