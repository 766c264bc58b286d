-- The ordered jigsaw, an example for designers ("example_ordered_jigsaw"): nine pieces
-- dragged onto the board (layouts/example_ordered_jigsaw.lua).
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_ordered_jigsaw_table", Image = "table.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_ordered_jigsaw_board", Image = "board.png", X = 493, Y = 94, Width = 380, Height = 380,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   { Name = "example_ordered_jigsaw_1", Image = "piece_1.png", X = 503, Y = 104, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_ordered_jigsaw_2", Image = "piece_2.png", X = 623, Y = 104, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_ordered_jigsaw_3", Image = "piece_3.png", X = 743, Y = 104, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_ordered_jigsaw_4", Image = "piece_4.png", X = 503, Y = 224, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_ordered_jigsaw_5", Image = "piece_5.png", X = 623, Y = 224, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_ordered_jigsaw_6", Image = "piece_6.png", X = 743, Y = 224, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_ordered_jigsaw_7", Image = "piece_7.png", X = 503, Y = 344, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_ordered_jigsaw_8", Image = "piece_8.png", X = 623, Y = 344, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_ordered_jigsaw_9", Image = "piece_9.png", X = 743, Y = 344, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
}
