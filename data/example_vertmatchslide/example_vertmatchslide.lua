-- The vertical match slide, an example for designers ("example_vertmatchslide"): eight
-- tiles in a frame slid about.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_vertmatchslide_table", Image = "table.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_vertmatchslide_frame", Image = "frame.png", X = 493, Y = 94, Width = 380, Height = 380,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   { Name = "example_vertmatchslide_1", Image = "tile_1.png", X = 503, Y = 104, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_vertmatchslide_2", Image = "tile_2.png", X = 623, Y = 104, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_vertmatchslide_3", Image = "tile_3.png", X = 743, Y = 104, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_vertmatchslide_4", Image = "tile_4.png", X = 503, Y = 224, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_vertmatchslide_5", Image = "tile_5.png", X = 623, Y = 224, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_vertmatchslide_6", Image = "tile_6.png", X = 743, Y = 224, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_vertmatchslide_7", Image = "tile_7.png", X = 503, Y = 344, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_vertmatchslide_8", Image = "tile_8.png", X = 623, Y = 344, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
}
