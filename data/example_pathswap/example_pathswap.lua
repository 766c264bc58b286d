-- The path swap, an example for designers ("example_pathswap"): carriages
-- sent along the tracks the switch in force opens (layouts/example_pathswap.lua).
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_pathswap_board", Image = "board.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_pathswap_track", Image = "track.png", X = 480, Y = 200, Width = 400, Height = 320,
     ImageWidth = 512, ImageHeight = 512, LayerID = 95 },
   { Name = "example_pathswap_plate_1", Image = "plate_1.png", X = 400, Y = 140, Width = 160, Height = 120,
     ImageWidth = 256, ImageHeight = 128, LayerID = 90 },
   { Name = "example_pathswap_plate_2", Image = "plate_2.png", X = 800, Y = 140, Width = 160, Height = 120,
     ImageWidth = 256, ImageHeight = 128, LayerID = 90 },
   { Name = "example_pathswap_plate_3", Image = "plate_3.png", X = 800, Y = 460, Width = 160, Height = 120,
     ImageWidth = 256, ImageHeight = 128, LayerID = 90 },
   { Name = "example_pathswap_plate_4", Image = "plate_4.png", X = 400, Y = 460, Width = 160, Height = 120,
     ImageWidth = 256, ImageHeight = 128, LayerID = 90 },
   { Name = "example_pathswap_car_1", Image = "car_1.png", X = 420, Y = 160, Width = 120, Height = 80,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_pathswap_car_2", Image = "car_2.png", X = 820, Y = 160, Width = 120, Height = 80,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_pathswap_car_3", Image = "car_3.png", X = 820, Y = 480, Width = 120, Height = 80,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_pathswap_car_4", Image = "car_4.png", X = 420, Y = 480, Width = 120, Height = 80,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_pathswap_switch_1", Image = "switch.png", X = 150, Y = 250, Width = 100, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },
   { Name = "example_pathswap_switch_2", Image = "switch.png", X = 150, Y = 420, Width = 100, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },
   { Name = "example_pathswap_lamp_1", Image = "lamp_on.png", X = 270, Y = 280, Width = 40, Height = 40,
     ImageWidth = 64, ImageHeight = 64, LayerID = 60 },
   { Name = "example_pathswap_lamp_2", Image = "lamp_on.png", X = 270, Y = 450, Width = 40, Height = 40,
     ImageWidth = 64, ImageHeight = 64, LayerID = 60 },
   { Name = "example_pathswap_lamp_power", Image = "lamp_power.png", X = 180, Y = 160, Width = 40, Height = 40,
     ImageWidth = 64, ImageHeight = 64, LayerID = 60 },
}
