-- The gallery's board of pegs and strings, seen close up (infos/minigames.lua,
-- "gallery_links"): a ring of five places on a board, a hole under each;
-- the pegs and the strings between the places are the puzzle's own
-- (layouts/gallery_links.lua). A peg dragged along a string slides into
-- the free place at its other end.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "gallery_links_felt", Image = "felt.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "gallery_links_board", Image = "board.png", X = 427, Y = 90, Width = 512, Height = 512,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   { Name = "gallery_links_hole_1", Image = "hole.png", X = 651, Y = 94, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
   { Name = "gallery_links_hole_2", Image = "hole.png", X = 860, Y = 246, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
   { Name = "gallery_links_hole_3", Image = "hole.png", X = 780, Y = 492, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
   { Name = "gallery_links_hole_4", Image = "hole.png", X = 522, Y = 492, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
   { Name = "gallery_links_hole_5", Image = "hole.png", X = 442, Y = 246, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
}
