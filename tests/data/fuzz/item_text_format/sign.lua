ItemTextFormat =
{
   { Name = "garden_sign", HJust = "center", VJust = "center", Scale = 2,
     TextColorR = 0.92, TextColorG = 0.88, TextColorB = 0.78, TextColorA = 1,
     HoverColorR = 1, HoverColorG = 0.82, HoverColorB = 0.25, HoverColorA = -1, PassiveHover = true },
}
