-- The cabinet timing dial's answer to a correct click
-- (data/cabinet_timer/cabinet_timer.lua): a star rises over the dial's right side, once, in under a second.
VideoSettings = {
   NativeWidth = 1366, NativeHeight = 768,
   Looping = false,
   TotalMin = { 0.3, 0.2 }, TotalMax = { 0.7, 0.5 },
}
VideoObjects = {
   { Type = "sprite", Name = "star", ID = 0, Vis = "sprite", VisImage = "cabinet_timer/star.png",
     Timeline = {
        { Frame = 0, Pos = { 0.6244, 0.3906 }, Image = "cabinet_timer/star.png" },
        { Frame = 20, Pos = { 0.6244, 0.2604 }, Image = "cabinet_timer/star.png" },
     } },
}
