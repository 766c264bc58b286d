-- The garden's stone dials, seen close up (infos/minigames.lua,
-- "garden_dials"): five stones on two rings that share the middle place,
-- each place marked with the sign of the stone it waits for (two places
-- for the two moon stones), and a lever beside each ring. A pull of a
-- lever moves the three stones of its ring one place round.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "garden_dials_lawn", Image = "lawn.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "garden_dials_mark_a", Image = "mark_moon.png", X = 345, Y = 145, Width = 150, Height = 150,
     ImageWidth = 256, ImageHeight = 256, LayerID = 90 },
   { Name = "garden_dials_mark_b", Image = "mark_moon.png", X = 345, Y = 405, Width = 150, Height = 150,
     ImageWidth = 256, ImageHeight = 256, LayerID = 90 },
   { Name = "garden_dials_mark_c", Image = "mark_sun.png", X = 608, Y = 275, Width = 150, Height = 150,
     ImageWidth = 256, ImageHeight = 256, LayerID = 90 },
   { Name = "garden_dials_mark_d", Image = "mark_star.png", X = 871, Y = 145, Width = 150, Height = 150,
     ImageWidth = 256, ImageHeight = 256, LayerID = 90 },
   { Name = "garden_dials_mark_e", Image = "mark_leaf.png", X = 871, Y = 405, Width = 150, Height = 150,
     ImageWidth = 256, ImageHeight = 256, LayerID = 90 },
   { Name = "garden_dials_moon_1", Image = "stone_moon.png", X = 365, Y = 165, Width = 110, Height = 110,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "garden_dials_moon_2", Image = "stone_moon.png", X = 365, Y = 425, Width = 110, Height = 110,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "garden_dials_sun", Image = "stone_sun.png", X = 628, Y = 295, Width = 110, Height = 110,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "garden_dials_star", Image = "stone_star.png", X = 891, Y = 165, Width = 110, Height = 110,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "garden_dials_leaf", Image = "stone_leaf.png", X = 891, Y = 425, Width = 110, Height = 110,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "garden_dials_lever_left", Image = "lever.png", X = 170, Y = 300, Width = 100, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },
   { Name = "garden_dials_lever_right", Image = "lever.png", X = 1096, Y = 300, Width = 100, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },
}
