-- The unique-cell swap, an example for designers ("example_uniqueswap"): nine
-- pieces of three colours; no row and no column may hold one colour twice.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_uniqueswap_cloth", Image = "cloth.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_uniqueswap_frame", Image = "frame.png", X = 427, Y = 84, Width = 512, Height = 512,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   { Name = "example_uniqueswap_1", Image = "piece_1.png", X = 443, Y = 100, Width = 160, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "example_uniqueswap_2", Image = "piece_2.png", X = 603, Y = 100, Width = 160, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "example_uniqueswap_3", Image = "piece_3.png", X = 763, Y = 100, Width = 160, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "example_uniqueswap_4", Image = "piece_4.png", X = 443, Y = 260, Width = 160, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "example_uniqueswap_5", Image = "piece_5.png", X = 603, Y = 260, Width = 160, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "example_uniqueswap_6", Image = "piece_6.png", X = 763, Y = 260, Width = 160, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "example_uniqueswap_7", Image = "piece_7.png", X = 443, Y = 420, Width = 160, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "example_uniqueswap_8", Image = "piece_8.png", X = 603, Y = 420, Width = 160, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "example_uniqueswap_9", Image = "piece_9.png", X = 763, Y = 420, Width = 160, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
}
