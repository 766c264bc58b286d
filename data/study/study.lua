-- The study, behind the hall's door: its walls, the door back, the old
-- chest with the coin it holds, and a lamp that lights when the player
-- first comes in, with the light it throws on the wall.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "study_bg", Image = "study_bg.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "study_exit", Image = "door.png", X = 100, Y = 176, Width = 200, Height = 400,
     ImageWidth = 256, ImageHeight = 512, LayerID = 90 },
   { Name = "old_chest", Image = "old_chest.png", X = 860, Y = 420, Width = 256, Height = 256,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "study_lamp", Image = "lamp.png", X = 660, Y = 300, Width = 96, Height = 192,
     ImageWidth = 128, ImageHeight = 256, LayerID = 60 },
   { Name = "lamp_light", Image = "lamp_light.png", X = 580, Y = 268, Width = 256, Height = 256,
     ImageWidth = 256, ImageHeight = 256, LayerID = 70 },
   { Name = "coin", Image = "coin.png", X = 956, Y = 492, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 40 },
}
