-- The memory game on the study's desk (infos/minigames.lua, "desk_memory"):
-- a green cloth on which the cards are dealt face down, on the waypoints of
-- layouts/desk_cards.lua.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "desk_cards_cloth", Image = "cloth.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   -- The line under the cards where the game's hints show.
   { Name = "desk_cards_hint[text:smallfont]", X = 383, Y = 700, Width = 600, Height = 48,
     ImageWidth = 600, ImageHeight = 48, LayerID = 10 },
   -- A pair of eyes above the cards that glance between them and the pointer
   -- (infos/eyes.lua, "desk_cards_eyes").
   { Name = "desk_cards_eyes[eyes:desk_cards_eyes]", X = 643, Y = 20, Width = 80, Height = 40,
     ImageWidth = 80, ImageHeight = 40, LayerID = 5 },
}
