-- The attic's pile of old books, seen close up (infos/minigames.lua,
-- "attic_books"): six books lying over each other's edges, three red and
-- three green. The pile comes shuffled; a click on a book lays it on top,
-- and the pile is tidy once the red books lie together and the green books
-- lie together. Each book's middle lies clear of the others.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "attic_books_floor", Image = "floor.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "attic_books_red_1", Image = "book_red.png", X = 320, Y = 110, Width = 256, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 11 },
   { Name = "attic_books_red_2", Image = "book_red.png", X = 550, Y = 110, Width = 256, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 12 },
   { Name = "attic_books_red_3", Image = "book_red.png", X = 780, Y = 110, Width = 256, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 13 },
   { Name = "attic_books_green_1", Image = "book_green.png", X = 320, Y = 270, Width = 256, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 14 },
   { Name = "attic_books_green_2", Image = "book_green.png", X = 550, Y = 270, Width = 256, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 15 },
   { Name = "attic_books_green_3", Image = "book_green.png", X = 780, Y = 270, Width = 256, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 16 },
}
