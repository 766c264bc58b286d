-- The automatic picture swap, an example for designers ("example_autopicswap"
-- in infos/minigames.lua): one of two pictures, chosen at each opening, cut
-- into 3 x 3 tiles inside the frame and dealt; exchanges put it whole again.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_autopicswap_cloth", Image = "cloth.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_autopicswap_frame", Image = "frame.png", X = 427, Y = 100, Width = 512, Height = 512,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
}
