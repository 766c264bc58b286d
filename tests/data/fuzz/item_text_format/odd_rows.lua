ItemTextFormat = {
  { Name = "sign", HJust = "left", VJust = "bottom", Scale = -3, Rotation = -725,
    TextColorR = 2, TextColorG = -0.5, HoverColorA = 9, PassiveHover = 1 },
  { Name = "SIGN", Scale = 5 },
  { Name = "odd", Scale = "big", Rotation = 0/0, TextColorA = {}, PassiveHover = "yes", HJust = 3 },
  { Name = "huge", Scale = 1e30, Rotation = 1e30 },
  { HJust = "right" },
  "not a row",
  { Name = 7 },
}
