-- The study, behind the hall's door: its walls and the door back.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "study_bg", Image = "study_bg.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "study_exit", Image = "door.png", X = 100, Y = 176, Width = 200, Height = 400,
     ImageWidth = 256, ImageHeight = 512, LayerID = 90 },
}
