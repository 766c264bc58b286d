-- The gallery's carousel, seen close up (infos/minigames.lua,
-- "gallery_carousel"): five figures on a turntable that carry them round
-- its stand, near ones large and in front, far ones small and behind; the
-- one under the pointer slows down. The figures named in the line below
-- are found by clicks as they pass.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "gallery_carousel_wall", Image = "wall.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "gallery_carousel_stand", Image = "stand.png", X = 283, Y = 420, Width = 800, Height = 120,
     ImageWidth = 1024, ImageHeight = 128, LayerID = 90 },
   { Name = "gallery_carousel_bird", Image = "bird.png", X = 323, Y = 330, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "gallery_carousel_cat", Image = "cat.png", X = 483, Y = 330, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 51 },
   { Name = "gallery_carousel_star", Image = "star.png", X = 643, Y = 330, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 52 },
   { Name = "gallery_carousel_gear", Image = "gear.png", X = 803, Y = 330, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 53 },
   { Name = "gallery_carousel_leaf", Image = "leaf.png", X = 963, Y = 330, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 54 },
}
