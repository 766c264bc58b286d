Info = { Width = 1366, Height = 768 }
Layers = {
   { Name = "gate_lock_plate", Image = "gate_plate.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "gate_lamp_a_001", Image = "gate_lamp_a_001", X = 433, Y = 180, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "gate_lamp_b_001", Image = "gate_lamp_b_001", X = 619, Y = 180, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "gate_lamp_c_001", Image = "gate_lamp_c_001", X = 805, Y = 180, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "gate_lever_left_001", Image = "gate_lever_left_001", X = 516, Y = 432, Width = 64, Height = 128,
     ImageWidth = 64, ImageHeight = 128, LayerID = 50 },
   { Name = "gate_lever_right_001", Image = "gate_lever_right_001", X = 786, Y = 432, Width = 64, Height = 128,
     ImageWidth = 64, ImageHeight = 128, LayerID = 50 },
}
Minigames = {
  { Name = "garden_lamps", Type = "combi_switch", Room = "Fuzz", ItemList = "garden_lamps",
    UIType = "ui_generic", UIPanel = "garden_lamps", CompletedKeyword = "garden_gate_open" },
}

ItemList = {
  { Name = "garden_lamps", Item = "gate_lamp_a", VariationC = 2, CustomData = "lamp_a", Params = "init[2]" },
  { Name = "garden_lamps", Item = "gate_lamp_b", VariationC = 2, CustomData = "lamp_b", Params = "init[1]" },
  { Name = "garden_lamps", Item = "gate_lamp_c", VariationC = 2, CustomData = "lamp_c", Params = "init[2]" },
  { Name = "garden_lamps", Item = "gate_lever_left", VariationC = 2, CustomData = "lever_left[lamp_a,lamp_b]" },
  { Name = "garden_lamps", Item = "gate_lever_right", VariationC = 2, CustomData = "lever_right[lamp_b,lamp_c]" },
}

Items = {
  { Name = "garden_gate_open", IsVisible = false, Keyword_Visible = "garden_gate_open", IsActive = true, Cursor = "hand",
     OnUse = "glimpse_through_garden_gate" },
}

Actions = {
  { Name = "glimpse_through_garden_gate", Action = "START_VIDEO_OVERLAY", Var1 = "garden_glimpse" },
}
