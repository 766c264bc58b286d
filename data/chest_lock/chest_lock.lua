-- The lock of the study's old chest, opened over the study (infos/minigames.lua,
-- "chest_lock"): a brass plate with the safe dial in its middle and, below
-- it, the four windows that show the numbers entered so far
-- (infos/combilockdisplay.lua, "chest_dial"). A click on the dial, or on the
-- arrow right of it, turns the dial on by one number; a click on the arrow
-- left of it, or a middle click on the dial, back by one. The numbers are
-- entered the way a safe's are (chest_lock/combination.lua).
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "chest_lock_plate", Image = "plate.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "chest_lock_dial", Image = "digit_0.png", X = 619, Y = 150, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "chest_lock_dial_back", Image = "turn_back.png", X = 507, Y = 182, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 50 },
   { Name = "chest_lock_dial_on", Image = "turn_on.png", X = 795, Y = 182, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 50 },
   { Name = "dial1", Image = "empty.png", X = 363, Y = 420, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "dial2", Image = "empty.png", X = 533, Y = 420, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "dial3", Image = "empty.png", X = 703, Y = 420, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "dial4", Image = "empty.png", X = 873, Y = 420, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
}
