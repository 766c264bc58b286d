-- The ink blot wiped up and down, an example for designers ("example_inkblot_v"): the ink
-- rubbed off the glass until the view behind shows.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_inkblot_v_view", Image = "view.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_inkblot_v_ink", Image = "ink.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 90 },
   { Name = "example_inkblot_v_frame", Image = "frame.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 50 },
}
