-- The play button while pressed (ui/main_menu.ui): a shade over the button
-- and the gem held still. Screen fractions from the button's corner.
VideoSettings = { AbsoluteRes = true, Looping = true }
VideoObjects = {
   { Type = "sprite", Name = "shade", ID = 0, Vis = "sprite", VisImage = "menu/play_shade.png",
     Timeline = {
        { Frame = 0, Pos = { 0.1, 0.035 }, Scale = { 1.067, 0.844 }, Image = "menu/play_shade.png" },
        { Frame = 30, Pos = { 0.1, 0.035 }, Scale = { 1.067, 0.844 }, Image = "menu/play_shade.png" },
     } },
   { Type = "sprite", Name = "gem", ID = 1, Vis = "sprite", VisImage = "menu/play_gem.png",
     Timeline = {
        { Frame = 0, Pos = { 0.183, 0.035 }, Scale = 0.75, Image = "menu/play_gem.png" },
        { Frame = 30, Pos = { 0.183, 0.035 }, Scale = 0.75, Image = "menu/play_gem.png" },
     } },
}
