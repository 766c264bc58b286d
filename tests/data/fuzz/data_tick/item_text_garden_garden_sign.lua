Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "garden_sign[text:smallfont]", Image = "SIGN_GARDEN_POND", X = 510, Y = 440, Width = 180, Height = 100,
     ImageWidth = 180, ImageHeight = 100, LayerID = 55 },
}

ItemTextFormat = {
  { Name = "garden_sign", HJust = "center", VJust = "center", Scale = 2,
     TextColorR = 0.92, TextColorG = 0.88, TextColorB = 0.78, TextColorA = 1,
     HoverColorR = 1, HoverColorG = 0.82, HoverColorB = 0.25, HoverColorA = -1, PassiveHover = true },
}
