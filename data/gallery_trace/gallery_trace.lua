-- The gallery's frame of a figure, seen close up (infos/minigames.lua,
-- "gallery_trace"): a sheet of paper with one figure after another drawn
-- faintly on it, a square and then a wide box, each traced with the chalk
-- along its outline (layouts/gallery_trace_1.lua, gallery_trace_2.lua).
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "gallery_trace_paper", Image = "paper.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "gallery_trace_square", Image = "square.png", X = 533, Y = 184, Width = 300, Height = 300,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   { Name = "gallery_trace_box", Image = "box.png", X = 483, Y = 234, Width = 400, Height = 200,
     ImageWidth = 512, ImageHeight = 256, LayerID = 90 },
}
