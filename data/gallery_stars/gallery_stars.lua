-- The gallery's star chart, seen close up (infos/minigames.lua,
-- "gallery_stars"): a night sky on a chart. The six stars are the puzzle's
-- own (layouts/gallery_stars.lua); joined dot to dot round the figure,
-- in the order of their numbers either way, the constellation lights.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "gallery_stars_sky", Image = "sky.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "gallery_stars_chart", Image = "chart.png", X = 427, Y = 90, Width = 512, Height = 512,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
}
