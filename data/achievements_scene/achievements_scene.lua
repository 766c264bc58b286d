-- The collectibles room (infos/collectibles.lua): a cabinet of shelves on
-- which each collectible the player has found stands in its place; a
-- missing one is hidden but still shows its hint under the pointer. The
-- tally on the bottom shelf counts the rooms explored out of twelve.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "achievements_scene_bg", Image = "shelves.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "achievements_scene_star", Image = "star.png", X = 300, Y = 180, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "achievements_scene_lamp", Image = "lamp.png", X = 900, Y = 180, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "achievements_scene_tally[text:smallfont]", X = 583, Y = 470, Width = 200, Height = 80,
     ImageWidth = 200, ImageHeight = 80, LayerID = 40 },
   -- The study cabinet's coin, once collected there.
   { Name = "achievements_scene_coin", Image = "coin.png", X = 332, Y = 470, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 50 },
   -- The attic's tin star, once collected there.
   { Name = "achievements_scene_tin_star", Image = "tin_star.png", X = 600, Y = 180, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
}
