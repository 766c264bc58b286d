-- The cabinet timing dial's answer to a wrong click
-- (data/cabinet_timer/cabinet_timer.lua): a cloud sinks beside the dial's left side, once, in under a second.
VideoSettings = {
   NativeWidth = 1366, NativeHeight = 768,
   Looping = false,
   TotalMin = { 0.3, 0.2 }, TotalMax = { 0.7, 0.5 },
}
VideoObjects = {
   { Type = "sprite", Name = "cloud", ID = 0, Vis = "sprite", VisImage = "cabinet_timer/cloud.png",
     Timeline = {
        { Frame = 0, Pos = { 0.3148, 0.2604 }, Image = "cabinet_timer/cloud.png" },
        { Frame = 20, Pos = { 0.3148, 0.3906 }, Image = "cabinet_timer/cloud.png" },
     } },
}
