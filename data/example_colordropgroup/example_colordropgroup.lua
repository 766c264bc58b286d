-- The group colour dropper, an example for designers ("example_colordropgroup"):
-- the pots' colours taken up and dropped on the boards.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_colordropgroup_wall", Image = "wall.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_colordropgroup_frame", Image = "frame.png", X = 444, Y = 90, Width = 512, Height = 480,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   { Name = "example_colordropgroup_board_1", Image = "board.png", X = 450, Y = 120, Width = 500, Height = 90,
     ImageWidth = 512, ImageHeight = 128, LayerID = 50 },
   { Name = "example_colordropgroup_board_2", Image = "board.png", X = 450, Y = 225, Width = 500, Height = 90,
     ImageWidth = 512, ImageHeight = 128, LayerID = 50 },
   { Name = "example_colordropgroup_board_3", Image = "board.png", X = 450, Y = 330, Width = 500, Height = 90,
     ImageWidth = 512, ImageHeight = 128, LayerID = 50 },
   { Name = "example_colordropgroup_board_4", Image = "board.png", X = 450, Y = 435, Width = 500, Height = 90,
     ImageWidth = 512, ImageHeight = 128, LayerID = 50 },
   { Name = "example_colordropgroup_pot_red", Image = "pot_red.png", X = 150, Y = 100, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_colordropgroup_pot_blue", Image = "pot_blue.png", X = 150, Y = 250, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_colordropgroup_pot_yellow", Image = "pot_yellow.png", X = 150, Y = 400, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
}
