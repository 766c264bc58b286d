-- The attic's clockmaker's board, seen close up (infos/minigames.lua,
-- "attic_clocks"): three dials on a board, their hands turning, a mark over
-- the top of each dial. Each dial is to be clicked while its hand points
-- up; a click at any other time starts the round again. Both rounds play
-- all three dials: the second round's dials (4 to 6) stand on the first
-- round's (1 to 3), with quicker hands. The wall behind the board fills
-- the screen, so that the close-up's buttons below the board lie inside it.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "attic_clocks_wall", Image = "wall.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 110 },
   { Name = "attic_clocks_board", Image = "board.png", X = 283, Y = 80, Width = 800, Height = 440,
     ImageWidth = 1024, ImageHeight = 512, LayerID = 100 },
   { Name = "attic_clocks_dial_1", Image = "dial.png", X = 343, Y = 200, Width = 200, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 60 },
   { Name = "attic_clocks_dial_2", Image = "dial.png", X = 583, Y = 200, Width = 200, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 60 },
   { Name = "attic_clocks_dial_3", Image = "dial.png", X = 823, Y = 200, Width = 200, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 60 },
   { Name = "attic_clocks_dial_4", Image = "dial.png", X = 343, Y = 200, Width = 200, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 60 },
   { Name = "attic_clocks_dial_5", Image = "dial.png", X = 583, Y = 200, Width = 200, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 60 },
   { Name = "attic_clocks_dial_6", Image = "dial.png", X = 823, Y = 200, Width = 200, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 60 },
   { Name = "attic_clocks_mark_1", Image = "mark.png", X = 423, Y = 150, Width = 40, Height = 40,
     ImageWidth = 64, ImageHeight = 64, LayerID = 60 },
   { Name = "attic_clocks_mark_2", Image = "mark.png", X = 663, Y = 150, Width = 40, Height = 40,
     ImageWidth = 64, ImageHeight = 64, LayerID = 60 },
   { Name = "attic_clocks_mark_3", Image = "mark.png", X = 903, Y = 150, Width = 40, Height = 40,
     ImageWidth = 64, ImageHeight = 64, LayerID = 60 },
   { Name = "attic_clocks_hand_1", Image = "hand.png", X = 343, Y = 200, Width = 200, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "attic_clocks_hand_2", Image = "hand.png", X = 583, Y = 200, Width = 200, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "attic_clocks_hand_3", Image = "hand.png", X = 823, Y = 200, Width = 200, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "attic_clocks_hand_4", Image = "hand.png", X = 343, Y = 200, Width = 200, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "attic_clocks_hand_5", Image = "hand.png", X = 583, Y = 200, Width = 200, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "attic_clocks_hand_6", Image = "hand.png", X = 823, Y = 200, Width = 200, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
}
