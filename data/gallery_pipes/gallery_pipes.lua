-- The gallery's tiled floor panel, seen close up (infos/minigames.lua,
-- "gallery_pipes"): a dark floor on which the swap-links minigame lays its
-- pipe tiles, one layout a round (layouts/gallery_pipes_001.lua, _002.lua).
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "gallery_pipes_floor", Image = "floor.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
}
