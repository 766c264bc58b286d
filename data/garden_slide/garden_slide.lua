-- The garden's sliding puzzle on a flagstone terrace (infos/minigames.lua,
-- "garden_slide"): a stone slides along the grooves between the places
-- (layouts/garden_slide.lua) in the direction pressed until it meets the
-- end of a groove; it must come to rest in the basin.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "garden_slide_terrace", Image = "terrace.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "garden_slide_basin", Image = "basin.png", X = 846, Y = 501, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 80 },
}
