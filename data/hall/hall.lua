-- The hall: the first room of the story, at the design size. Each layer is
-- one item; a larger LayerID lies further back. The pictures are painted
-- at build time (data/images.txt), at powers of two, and drawn at the
-- layer's Width and Height.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "hall_bg", Image = "hall_bg.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "hall_painting", Image = "painting.png", X = 560, Y = 70, Width = 240, Height = 240,
     ImageWidth = 256, ImageHeight = 256, LayerID = 90 },
   { Name = "hall_door", Image = "door.png", X = 1080, Y = 176, Width = 200, Height = 400,
     ImageWidth = 256, ImageHeight = 512, LayerID = 90 },
   { Name = "hall_chest", Image = "chest.png", X = 150, Y = 430, Width = 256, Height = 256,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "hall_lamp", Image = "lamp.png", X = 880, Y = 390, Width = 96, Height = 192,
     ImageWidth = 128, ImageHeight = 256, LayerID = 50 },
   { Name = "hall_oil_can", Image = "oil_can.png", X = 760, Y = 520, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 10 },
   { Name = "hall_key_bow", Image = "key_bow.png", X = 640, Y = 560, Width = 80, Height = 80,
     ImageWidth = 128, ImageHeight = 128, LayerID = 10 },
   { Name = "hall_key_blade", Image = "key_blade.png", X = 1000, Y = 570, Width = 80, Height = 80,
     ImageWidth = 128, ImageHeight = 128, LayerID = 10 },
}
