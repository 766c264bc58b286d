-- The main menu's play button at rest (ui/main_menu.ui): a gem held still
-- at the button's right end. Positions are screen fractions from the
-- button's corner: the video widget moves the clip to where it stands.
VideoSettings = { AbsoluteRes = true, Looping = true }
VideoObjects = {
   { Type = "sprite", Name = "gem", ID = 0, Vis = "sprite", VisImage = "menu/play_gem.png",
     Timeline = {
        { Frame = 0, Pos = { 0.183, 0.035 }, Scale = 0.75, Image = "menu/play_gem.png" },
        { Frame = 30, Pos = { 0.183, 0.035 }, Scale = 0.75, Image = "menu/play_gem.png" },
     } },
}
