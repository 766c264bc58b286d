-- The devices puzzle, an example for designers ("example_itemstates"): the
-- keys of a plate, each set to its state.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_itemstates_plate", Image = "plate.png", X = 383, Y = 60, Width = 600, Height = 560,
     ImageWidth = 1024, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_itemstates_disp_1", Image = "blank.png", X = 443, Y = 100, Width = 100, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_itemstates_disp_2", Image = "blank.png", X = 563, Y = 100, Width = 100, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_itemstates_disp_3", Image = "blank.png", X = 703, Y = 100, Width = 100, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_itemstates_disp_4", Image = "blank.png", X = 823, Y = 100, Width = 100, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_itemstates_key_1", Image = "key_1.png", X = 493, Y = 250, Width = 110, Height = 110,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_itemstates_key_2", Image = "key_2.png", X = 628, Y = 250, Width = 110, Height = 110,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_itemstates_key_3", Image = "key_3.png", X = 763, Y = 250, Width = 110, Height = 110,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_itemstates_key_4", Image = "key_4.png", X = 493, Y = 380, Width = 110, Height = 110,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_itemstates_key_5", Image = "key_5.png", X = 628, Y = 380, Width = 110, Height = 110,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_itemstates_key_6", Image = "key_6.png", X = 763, Y = 380, Width = 110, Height = 110,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_itemstates_back", Image = "back.png", X = 493, Y = 510, Width = 160, Height = 80,
     ImageWidth = 256, ImageHeight = 128, LayerID = 50 },
   { Name = "example_itemstates_enter", Image = "enter.png", X = 713, Y = 510, Width = 160, Height = 80,
     ImageWidth = 256, ImageHeight = 128, LayerID = 50 },
}
