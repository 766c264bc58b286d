-- The attic's shelf, close up (infos/minigames.lua, "attic_reverse"): an
-- empty shelf where a cup, a candle and a book belong. Each is chosen in
-- the list of icons, then clicked where it belongs on the shelf.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "attic_reverse_wall", Image = "wall.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "attic_reverse_board", Image = "board.png", X = 233, Y = 400, Width = 900, Height = 40,
     ImageWidth = 1024, ImageHeight = 64, LayerID = 90 },
   { Name = "attic_reverse_cup", Image = "cup.png", X = 330, Y = 304, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "attic_reverse_candle", Image = "candle.png", X = 640, Y = 272, Width = 64, Height = 128,
     ImageWidth = 64, ImageHeight = 128, LayerID = 50 },
   { Name = "attic_reverse_book", Image = "book.png", X = 920, Y = 304, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
}
