-- The node infection, an example for designers ("example_node_infect"): stars
-- on the places of layouts/example_node_infect.lua, gold or blue; a click on an
-- infector floods from its star the stars of another colour joined to it,
-- until all stars share one colour.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_node_infect_sky", Image = "sky.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_node_infect_chart", Image = "chart.png", X = 427, Y = 90, Width = 512, Height = 512,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   -- The two infectors: a click floods from its star with its colour.
   { Name = "example_node_infect_gold", Image = "infector_1.png", X = 1000, Y = 200, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_node_infect_blue", Image = "infector_2.png", X = 1000, Y = 340, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
}
