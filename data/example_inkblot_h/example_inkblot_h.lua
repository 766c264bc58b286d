-- The ink blot wiped sideways, an example for designers ("example_inkblot_h"): the ink
-- rubbed off the glass until the view behind shows.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_inkblot_h_view", Image = "view.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_inkblot_h_ink", Image = "ink.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 90 },
   { Name = "example_inkblot_h_frame", Image = "frame.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 50 },
}
