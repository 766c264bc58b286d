-- The chess board on the study's desk, opened close up (infos/minigames.lua,
-- "study_chess"): six by six squares of 85 pixels from (428, 129). The two
-- knights jump as knights do, the rook steps one square along a line, the
-- stone never moves; each piece stands 10 pixels into its square. The white
-- knight belongs on (4, 2), the black one on (1, 5), the rook on (3, 0):
-- two moves each.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "study_chess_table", Image = "table.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "study_chess_grid_board", Image = "board.png", X = 428, Y = 129, Width = 510, Height = 510,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   { Name = "study_chess_knight_white", Image = "knight_white.png", X = 438, Y = 139, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 50 },
   { Name = "study_chess_knight_black", Image = "knight_black.png", X = 863, Y = 564, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 50 },
   { Name = "study_chess_rook", Image = "rook.png", X = 863, Y = 139, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 50 },
   { Name = "study_chess_stone", Image = "stone.png", X = 523, Y = 309, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 50 },
}
