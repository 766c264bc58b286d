-- The memory game on the study's desk (infos/minigames.lua, "desk_memory"):
-- a green cloth on which the cards are dealt face down, on the waypoints of
-- layouts/desk_cards.lua.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "desk_cards_cloth", Image = "cloth.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
}
