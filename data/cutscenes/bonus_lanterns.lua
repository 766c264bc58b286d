-- The collector's edition's own story film: the attic's lantern drifts
-- across the page and back, chiming at the far side. Two seconds, over and
-- over.
VideoSettings = {
   NativeWidth = 1366, NativeHeight = 768,
   Looping = true,
   TotalMin = { 0.2416, 0.4167 }, TotalMax = { 0.3148, 0.5469 },
}
VideoObjects = {
   { Type = "sprite", Name = "lantern", ID = 0, Vis = "sprite", VisImage = "attic/lantern.png",
     Timeline = {
        { Frame = 0, Pos = { 0.2606, 0.4818 }, Image = "attic/lantern.png" },
        { Frame = 30, Pos = { 0.2958, 0.4818 }, Image = "attic/lantern.png", TriggerSound = "film_chime" },
        { Frame = 60, Pos = { 0.2606, 0.4818 }, Image = "attic/lantern.png" },
     } },
}
