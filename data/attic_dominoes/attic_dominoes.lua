-- The box of dominoes in the attic, seen close up (infos/minigames.lua,
-- "attic_dominoes"): a felt table with two start tiles on it, 3|5 lying in
-- the middle and 6|1 standing above to the right; the minigame deals six
-- tiles into the tray at the table's sides (layouts/attic_dominoes.lua) and
-- the player lays each one end to matching end.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "attic_dominoes_table", Image = "table.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "attic_dominoes_start_1", Image = "start_1.png", X = 560, Y = 330, Width = 128, Height = 64,
     ImageWidth = 128, ImageHeight = 64, LayerID = 50 },
   { Name = "attic_dominoes_start_2", Image = "start_2.png", X = 880, Y = 160, Width = 64, Height = 128,
     ImageWidth = 64, ImageHeight = 128, LayerID = 50 },
}
