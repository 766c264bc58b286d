-- The gallery's picky customer, close up (infos/minigames.lua,
-- "gallery_customer"): a shop counter with three things on it; the
-- customer asks for one of them at a time.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "gallery_customer_counter", Image = "counter.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "gallery_customer_key", Image = "key.png", X = 300, Y = 300, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "gallery_customer_star", Image = "star.png", X = 640, Y = 240, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "gallery_customer_gear", Image = "gear.png", X = 980, Y = 380, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
}
