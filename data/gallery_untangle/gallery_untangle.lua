-- The gallery's tangle of strings, seen close up (infos/minigames.lua,
-- "gallery_untangle"): a board on a cloth; the knots and the strings
-- between them are the puzzle's own (layouts/gallery_untangle.lua and
-- gallery_untangle_2.lua). A knot dragged about pulls its strings along.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "gallery_untangle_cloth", Image = "cloth.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "gallery_untangle_board", Image = "board.png", X = 427, Y = 128, Width = 512, Height = 512,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
}
