-- The gallery's tangram tray, seen close up (infos/minigames.lua,
-- "gallery_tangram"): a baize table on which seven coloured pieces are
-- dragged and turned until they fill the block of squares drawn in its
-- middle (tangram/gallery_tangram.lua); the pieces are the minigame's own.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "gallery_tangram_table", Image = "table.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
}
