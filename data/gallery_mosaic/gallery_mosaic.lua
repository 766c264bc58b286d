-- The gallery's mosaic, seen close up (infos/minigames.lua, "gallery_mosaic"):
-- a board of five by five tiles to lay into a picture. The number above each
-- column and the numbers left of each row tell the runs of laid tiles along
-- it, in order; a click lays a tile or takes it up again
-- (layouts/gallery_mosaic_1.lua holds the picture).
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "gallery_mosaic_wall", Image = "wall.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "gallery_mosaic_board", Image = "board.png", X = 420, Y = 150, Width = 500, Height = 440,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   { Name = "gallery_mosaic_col_1[text:smallfont]", Image = "1", X = 560, Y = 170, Width = 64, Height = 56,
     ImageWidth = 64, ImageHeight = 56, LayerID = 60 },
   { Name = "gallery_mosaic_col_2[text:smallfont]", Image = "4", X = 628, Y = 170, Width = 64, Height = 56,
     ImageWidth = 64, ImageHeight = 56, LayerID = 60 },
   { Name = "gallery_mosaic_col_3[text:smallfont]", Image = "3", X = 696, Y = 170, Width = 64, Height = 56,
     ImageWidth = 64, ImageHeight = 56, LayerID = 60 },
   { Name = "gallery_mosaic_col_4[text:smallfont]", Image = "4", X = 764, Y = 170, Width = 64, Height = 56,
     ImageWidth = 64, ImageHeight = 56, LayerID = 60 },
   { Name = "gallery_mosaic_col_5[text:smallfont]", Image = "1", X = 832, Y = 170, Width = 64, Height = 56,
     ImageWidth = 64, ImageHeight = 56, LayerID = 60 },
   { Name = "gallery_mosaic_row_1[text:smallfont]", Image = "1", X = 440, Y = 230, Width = 110, Height = 64,
     ImageWidth = 110, ImageHeight = 64, LayerID = 60 },
   { Name = "gallery_mosaic_row_2[text:smallfont]", Image = "3", X = 440, Y = 298, Width = 110, Height = 64,
     ImageWidth = 110, ImageHeight = 64, LayerID = 60 },
   { Name = "gallery_mosaic_row_3[text:smallfont]", Image = "5", X = 440, Y = 366, Width = 110, Height = 64,
     ImageWidth = 110, ImageHeight = 64, LayerID = 60 },
   { Name = "gallery_mosaic_row_4[text:smallfont]", Image = "1 1", X = 440, Y = 434, Width = 110, Height = 64,
     ImageWidth = 110, ImageHeight = 64, LayerID = 60 },
   { Name = "gallery_mosaic_row_5[text:smallfont]", Image = "1 1", X = 440, Y = 502, Width = 110, Height = 64,
     ImageWidth = 110, ImageHeight = 64, LayerID = 60 },
}
