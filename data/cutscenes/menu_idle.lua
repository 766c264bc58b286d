-- The main menu's idle clip (ui/main_menu.ui, "StopVideo"): our generated
-- clip (video/menu_idle.ogv) looping behind the menu's panels, two seconds
-- at 30 frames a second. Screen fractions from the widget's corner.
-- Every key names the clip: a key without "Image" would close it.
VideoSettings = { AbsoluteRes = true, Looping = true }
VideoObjects = {
   { Type = "ogv", Name = "idle", ID = 0, Vis = "ogv", VisImage = "video/menu_idle.ogv",
     Pos = { 0.125, 0.125 }, Size = { 0.25, 0.25 },
     Timeline = {
        { Frame = 0, Pos = { 0.125, 0.125 }, Image = "video/menu_idle.ogv" },
        { Frame = 59, Pos = { 0.125, 0.125 }, Image = "video/menu_idle.ogv" },
     } },
}
