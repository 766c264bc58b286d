-- The garden, behind the study's second door: a view twice as wide as the
-- screen (a background scene: sky and meadow tiles, drifting clouds, a
-- butterfly, two bushes), clouds passing high over it, a signpost whose
-- words light up under the pointer and, along the bottom of the screen, the
-- way back into the study.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "garden_view[bgscene:garden]", X = 0, Y = 0, Width = 2732, Height = 768,
     ImageWidth = 2732, ImageHeight = 768, LayerID = 100 },
   { Name = "garden_clouds[scroll:garden_clouds]", X = 0, Y = 8, Width = 2732, Height = 128,
     ImageWidth = 2732, ImageHeight = 128, LayerID = 95 },
   { Name = "garden_signpost", Image = "sign.png", X = 500, Y = 420, Width = 200, Height = 140,
     ImageWidth = 256, ImageHeight = 256, LayerID = 60 },
   { Name = "garden_sign[text:smallfont]", Image = "SIGN_GARDEN_POND", X = 510, Y = 440, Width = 180, Height = 100,
     ImageWidth = 180, ImageHeight = 100, LayerID = 55 },
   -- The play screen's bar covers the bottom 100 pixels: the band is taller,
   -- so that the part of it above the bar takes the clicks.
   { Name = "garden_exit[clickzone:bottom]", X = 0, Y = 588, Width = 1366, Height = 180,
     ImageWidth = 1366, ImageHeight = 180, LayerID = 90 },
}
