-- The study, behind the hall's door: its walls, the door back, the old
-- chest with the coin it holds, a banner stirring on the wall (a vertex
-- animation), the scholar standing by (a biped; a click makes him wave),
-- and a lever and a dial on the wall right of the clock, which their
-- item states move.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "study_bg", Image = "study_bg.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "study_exit", Image = "door.png", X = 100, Y = 176, Width = 200, Height = 400,
     ImageWidth = 256, ImageHeight = 512, LayerID = 90 },
   { Name = "old_chest", Image = "old_chest.png", X = 860, Y = 420, Width = 256, Height = 256,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "coin", Image = "coin.png", X = 956, Y = 492, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 40 },
   { Name = "study_banner[vanim:banner]", X = 560, Y = 80, Width = 160, Height = 120,
     ImageWidth = 256, ImageHeight = 128, LayerID = 80 },
   { Name = "scholar[biped:scholar_idle]", X = 480, Y = 440, Width = 160, Height = 210,
     ImageWidth = 256, ImageHeight = 256, LayerID = 40 },
   { Name = "study_lever", Image = "lever.png", X = 980, Y = 250, Width = 24, Height = 120,
     ImageWidth = 32, ImageHeight = 128, LayerID = 45 },
   { Name = "study_dial", Image = "dial.png", X = 1050, Y = 278, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 45 },
}
