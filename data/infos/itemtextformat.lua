-- How the text items look: the justification of their text (left, center,
-- right; top, center, bottom), its scale and rotation, its colour, and the
-- colour it takes while the pointer is over it (a negative part keeps the
-- text colour's); with PassiveHover the pointer is looked for every frame.
ItemTextFormat =
{
   -- The garden's signpost: pale words that light up golden.
   { Name = "garden_sign", HJust = "center", VJust = "center", Scale = 2,
     TextColorR = 0.92, TextColorG = 0.88, TextColorB = 0.78, TextColorA = 1,
     HoverColorR = 1, HoverColorG = 0.82, HoverColorB = 0.25, HoverColorA = -1, PassiveHover = true },
   -- The names of the travel map's areas, in dark ink under their pictures.
   { Name = "map_hall_name", HJust = "center", VJust = "center", Scale = 1.6,
     TextColorR = 0.24, TextColorG = 0.16, TextColorB = 0.08, TextColorA = 1 },
   { Name = "map_study_name", HJust = "center", VJust = "center", Scale = 1.6,
     TextColorR = 0.24, TextColorG = 0.16, TextColorB = 0.08, TextColorA = 1 },
   { Name = "map_gallery_name", HJust = "center", VJust = "center", Scale = 1.6,
     TextColorR = 0.24, TextColorG = 0.16, TextColorB = 0.08, TextColorA = 1 },
   { Name = "map_garden_name", HJust = "center", VJust = "center", Scale = 1.6,
     TextColorR = 0.24, TextColorG = 0.16, TextColorB = 0.08, TextColorA = 1 },
   { Name = "map_attic_name", HJust = "center", VJust = "center", Scale = 1.6,
     TextColorR = 0.24, TextColorG = 0.16, TextColorB = 0.08, TextColorA = 1 },
}
