-- One of the main menu's corner clips (ui/main_menu.ui, "MenuCorner"): a
-- moon rises into the corner, stays a moment and fades. Two seconds; the
-- widget plays it once and waits before its next clip. Screen fractions
-- from the widget's corner.
VideoSettings = { AbsoluteRes = true }
VideoObjects = {
   { Type = "sprite", Name = "moon", ID = 0, Vis = "sprite", VisImage = "menu/corner_moon.png",
     Timeline = {
        { Frame = 0, Pos = { 0.06, 0.17 }, Color = { 1, 1, 1, 0 }, Image = "menu/corner_moon.png" },
        { Frame = 30, Pos = { 0.06, 0.07 }, Color = { 1, 1, 1, 1 }, Image = "menu/corner_moon.png" },
        { Frame = 45, Pos = { 0.06, 0.07 }, Color = { 1, 1, 1, 1 }, Image = "menu/corner_moon.png" },
        { Frame = 60, Pos = { 0.06, 0.07 }, Color = { 1, 1, 1, 0 }, Image = "menu/corner_moon.png" },
     } },
}
