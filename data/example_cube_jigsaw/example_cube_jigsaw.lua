-- The cube of tabs, an example for designers ("example_cube_jigsaw"): three pages
-- turned by the arrows, two pictures to lay on each.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_cube_jigsaw_table", Image = "table.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_cube_jigsaw_page_1", Image = "page_1.png", X = 483, Y = 134, Width = 400, Height = 300,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   { Name = "example_cube_jigsaw_page_2", Image = "page_2.png", X = 483, Y = 134, Width = 400, Height = 300,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   { Name = "example_cube_jigsaw_page_3", Image = "page_3.png", X = 483, Y = 134, Width = 400, Height = 300,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   { Name = "example_cube_jigsaw_left", Image = "arrow_left.png", X = 403, Y = 252, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 70 },
   { Name = "example_cube_jigsaw_right", Image = "arrow_right.png", X = 899, Y = 252, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 70 },
   { Name = "example_cube_jigsaw_1", Image = "picture_1.png", X = 513, Y = 204, Width = 160, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "example_cube_jigsaw_2", Image = "picture_2.png", X = 693, Y = 204, Width = 160, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "example_cube_jigsaw_3", Image = "picture_3.png", X = 513, Y = 204, Width = 160, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "example_cube_jigsaw_4", Image = "picture_4.png", X = 693, Y = 204, Width = 160, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "example_cube_jigsaw_5", Image = "picture_5.png", X = 513, Y = 204, Width = 160, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "example_cube_jigsaw_6", Image = "picture_6.png", X = 693, Y = 204, Width = 160, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
}
