-- The node path, an example for designers ("example_nodepath"): stars
-- on the places of layouts/example_nodepath.lua.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_nodepath_sky", Image = "sky.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_nodepath_chart", Image = "chart.png", X = 427, Y = 90, Width = 512, Height = 512,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
}
