-- The gallery's card table, seen close up (infos/minigames.lua,
-- "gallery_cards"): the green felt of the table; the cards lie on it, dealt
-- by the game from its board (gallery_cards/peaks.lua).
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "gallery_cards_felt", Image = "felt.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
}
