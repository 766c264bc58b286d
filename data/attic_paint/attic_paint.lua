-- The attic's sign, seen close up (infos/minigames.lua, "attic_paint"): four
-- pale boards in a frame on the wall, and three pots of paint on the left.
-- A click on a pot takes up its colour, a click on a board paints it.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "attic_paint_wall", Image = "wall.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "attic_paint_frame", Image = "frame.png", X = 444, Y = 90, Width = 512, Height = 480,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   { Name = "attic_paint_board_1", Image = "board.png", X = 450, Y = 120, Width = 500, Height = 90,
     ImageWidth = 512, ImageHeight = 128, LayerID = 50 },
   { Name = "attic_paint_board_2", Image = "board.png", X = 450, Y = 225, Width = 500, Height = 90,
     ImageWidth = 512, ImageHeight = 128, LayerID = 50 },
   { Name = "attic_paint_board_3", Image = "board.png", X = 450, Y = 330, Width = 500, Height = 90,
     ImageWidth = 512, ImageHeight = 128, LayerID = 50 },
   { Name = "attic_paint_board_4", Image = "board.png", X = 450, Y = 435, Width = 500, Height = 90,
     ImageWidth = 512, ImageHeight = 128, LayerID = 50 },
   { Name = "attic_paint_pot_red", Image = "pot_red.png", X = 150, Y = 100, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "attic_paint_pot_blue", Image = "pot_blue.png", X = 150, Y = 250, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "attic_paint_pot_yellow", Image = "pot_yellow.png", X = 150, Y = 400, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
}
