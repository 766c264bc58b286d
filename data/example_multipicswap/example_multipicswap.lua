-- Several pictures swapped at once, an example for designers
-- ("example_multipicswap"): a picture in each of the two frames, cut into
-- 3 x 3 tiles that exchange within their own picture.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_multipicswap_cloth", Image = "cloth.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_multipicswap_frame_left", Image = "frame.png", X = 120, Y = 100, Width = 512, Height = 512,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   { Name = "example_multipicswap_frame_right", Image = "frame.png", X = 734, Y = 100, Width = 512, Height = 512,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
}
