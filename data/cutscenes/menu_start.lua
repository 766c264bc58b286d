-- The main menu's start clip (ui/main_menu.ui, "StartVideo"): played once
-- over the whole menu while its panels slide away, then play begins; a
-- click skips it once the panels are out. One second and a half of our
-- generated clip (video/menu_start.ogv), at 30 frames a second.
-- Every key names the clip: a key without "Image" would close it.
VideoSettings = { AbsoluteRes = true }
VideoObjects = {
   { Type = "ogv", Name = "start", ID = 0, Vis = "ogv", VisImage = "video/menu_start.ogv",
     Pos = { 0.5, 0.5 }, Size = { 1, 1 },
     Timeline = {
        { Frame = 0, Pos = { 0.5, 0.5 }, Image = "video/menu_start.ogv" },
        { Frame = 44, Pos = { 0.5, 0.5 }, Image = "video/menu_start.ogv" },
     } },
}
