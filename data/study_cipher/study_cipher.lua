-- The cipher box above the study's old chest, opened over the study
-- (infos/minigames.lua, "study_cipher"): three keys, a moon, a star and a
-- sun, pressed in the order the study's note gives; each press lights its
-- key for a moment and shows its symbol in the next of the three windows
-- above them. The round button at the right blanks the windows again.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "study_cipher_plate", Image = "plate.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "cipher_window1", Image = "blank.png", X = 443, Y = 160, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "cipher_window2", Image = "blank.png", X = 619, Y = 160, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "cipher_window3", Image = "blank.png", X = 795, Y = 160, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "study_cipher_moon", Image = "moon.png", X = 443, Y = 420, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "study_cipher_star", Image = "star.png", X = 619, Y = 420, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "study_cipher_sun", Image = "sun.png", X = 795, Y = 420, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "study_cipher_clear", Image = "clear.png", X = 1000, Y = 452, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 50 },
}
