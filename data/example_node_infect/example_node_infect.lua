-- The node infection, an example for designers ("example_node_infect"): stars
-- on the places of layouts/example_node_infect.lua.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_node_infect_sky", Image = "sky.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_node_infect_chart", Image = "chart.png", X = 427, Y = 90, Width = 512, Height = 512,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
}
