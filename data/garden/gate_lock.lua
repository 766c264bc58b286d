-- The lamps' lock of the gate in the garden's wall, opened over the garden
-- (infos/minigames.lua, "garden_lamps"): three lamps in a row on a stone
-- plate and, below them, two levers. The left lever flips the left and the
-- middle lamp, the right lever the middle and the right one; with all three
-- lit the gate opens.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "gate_lock_plate", Image = "gate_lock_plate.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "gate_lock_lamp_a_001", Image = "gate_lock_lamp_a_001", X = 433, Y = 180, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "gate_lock_lamp_b_001", Image = "gate_lock_lamp_b_001", X = 619, Y = 180, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "gate_lock_lamp_c_001", Image = "gate_lock_lamp_c_001", X = 805, Y = 180, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "gate_lock_lever_left_001", Image = "gate_lock_lever_left_001", X = 516, Y = 432, Width = 64, Height = 128,
     ImageWidth = 64, ImageHeight = 128, LayerID = 50 },
   { Name = "gate_lock_lever_right_001", Image = "gate_lock_lever_right_001", X = 786, Y = 432, Width = 64, Height = 128,
     ImageWidth = 64, ImageHeight = 128, LayerID = 50 },
}
