-- The study, behind the hall's door: its walls, the door back, a clock on
-- the right whose wheels and seconds hand turn, and a lamp that rocks when
-- it is clicked.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "study_bg", Image = "study_bg.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "study_exit", Image = "door.png", X = 100, Y = 176, Width = 200, Height = 400,
     ImageWidth = 256, ImageHeight = 512, LayerID = 90 },
   { Name = "study_clock", Image = "clock.png", X = 1140, Y = 90, Width = 200, Height = 400,
     ImageWidth = 256, ImageHeight = 512, LayerID = 80 },
   { Name = "study_gear_big", Image = "gear_big.png", X = 1166, Y = 300, Width = 100, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 70 },
   { Name = "study_gear_small", Image = "gear_small.png", X = 1252, Y = 302, Width = 56, Height = 56,
     ImageWidth = 64, ImageHeight = 64, LayerID = 70 },
   { Name = "study_escapement", Image = "escapement.png", X = 1245, Y = 385, Width = 70, Height = 70,
     ImageWidth = 128, ImageHeight = 128, LayerID = 70 },
   { Name = "study_hand", Image = "hand.png", X = 1165, Y = 115, Width = 150, Height = 150,
     ImageWidth = 256, ImageHeight = 256, LayerID = 70 },
   { Name = "study_lamp", Image = "lamp.png", X = 440, Y = 450, Width = 64, Height = 128,
     ImageWidth = 128, ImageHeight = 256, LayerID = 60 },
}
