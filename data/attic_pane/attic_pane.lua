-- The ink-covered pane of the attic's window, seen close up (infos/minigames.lua,
-- "attic_pane"): the glass fills the view, black with spilt ink, and the
-- hills behind the window show wherever the ink is rubbed off; the window's
-- frame stands over both.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "attic_pane_view", Image = "view.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "attic_pane_ink", Image = "ink.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 90 },
   { Name = "attic_pane_frame", Image = "frame.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 50 },
}
