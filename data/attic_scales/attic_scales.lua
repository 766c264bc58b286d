-- The attic's old balance, seen close up (infos/minigames.lua,
-- "attic_scales"): a brass beam on its post over two pans, the left pan
-- with three places, the right with one, and four weights of 1, 2, 3 and
-- 6, laid out here where they balance (1 + 2 + 3 against 6). The minigame
-- deals them about the pans and the beam tilts towards the heavier side;
-- two clicks exchange a weight of the left pan with the one on the right,
-- until the beam hangs level.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "attic_scales_table", Image = "table.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "attic_scales_post", Image = "post.png", X = 673, Y = 250, Width = 20, Height = 300,
     ImageWidth = 32, ImageHeight = 512, LayerID = 90 },
   { Name = "attic_scales_beam", Image = "beam.png", X = 383, Y = 238, Width = 600, Height = 24,
     ImageWidth = 1024, ImageHeight = 32, LayerID = 80 },
   { Name = "attic_scales_pan_left", Image = "pan.png", X = 300, Y = 430, Width = 360, Height = 30,
     ImageWidth = 512, ImageHeight = 32, LayerID = 70 },
   { Name = "attic_scales_pan_right", Image = "pan.png", X = 800, Y = 430, Width = 220, Height = 30,
     ImageWidth = 512, ImageHeight = 32, LayerID = 70 },
   -- The weights stand on the pans: their bottoms at the pans' top edge.
   { Name = "attic_scales_w1", Image = "weight_1.png", X = 330, Y = 390, Width = 60, Height = 40,
     ImageWidth = 64, ImageHeight = 64, LayerID = 50 },
   { Name = "attic_scales_w2", Image = "weight_2.png", X = 440, Y = 375, Width = 70, Height = 55,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "attic_scales_w3", Image = "weight_3.png", X = 560, Y = 360, Width = 80, Height = 70,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "attic_scales_w6", Image = "weight_6.png", X = 860, Y = 330, Width = 100, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
}
