-- The garden, behind the study's second door: a view twice as wide as the
-- screen (a background scene: sky and meadow tiles, drifting clouds, a
-- butterfly, two bushes) and the gate back into the study.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "garden_view[bgscene:garden]", X = 0, Y = 0, Width = 2732, Height = 768,
     ImageWidth = 2732, ImageHeight = 768, LayerID = 100 },
   { Name = "garden_exit", Image = "gate.png", X = 100, Y = 236, Width = 200, Height = 400,
     ImageWidth = 256, ImageHeight = 512, LayerID = 90 },
}
