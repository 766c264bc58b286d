-- One of the main menu's corner clips (ui/main_menu.ui, "MenuCorner"): a
-- star swells as it turns, then shrinks and fades. A second and a half,
-- played once between pauses. Screen fractions from the widget's corner.
VideoSettings = { AbsoluteRes = true }
VideoObjects = {
   { Type = "sprite", Name = "star", ID = 0, Vis = "sprite", VisImage = "menu/corner_star.png",
     Timeline = {
        { Frame = 0, Pos = { 0.06, 0.1 }, Scale = 0.4, Rotation = 0, Color = { 1, 1, 1, 0 }, Image = "menu/corner_star.png" },
        { Frame = 20, Pos = { 0.06, 0.1 }, Scale = 1, Rotation = 72, Color = { 1, 1, 1, 1 }, Image = "menu/corner_star.png" },
        { Frame = 45, Pos = { 0.06, 0.1 }, Scale = 0.4, Rotation = 144, Color = { 1, 1, 1, 0 }, Image = "menu/corner_star.png" },
     } },
}
