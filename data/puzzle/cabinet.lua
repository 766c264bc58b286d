-- The cabinet's puzzle (data/cabinet/cabinet.lua), in screen fractions at
-- 1366 x 768: a lever pointing left that belongs pointing up (it snaps to
-- quarter turns), the sun and moon tiles each in the other's slot, and a
-- knob at the left end of its groove that belongs at the right end.
Volumes =
{
   { ID = 0, Volumes = { { Min = { 0.456076, 0.273438 }, Max = { 0.514641, 0.377604 } } } },
   { ID = 1, Volumes = { { Min = { 0.558565, 0.273438 }, Max = { 0.617130, 0.377604 } } } },
   { ID = 2, Volumes = { { Min = { 0.617130, 0.442708 }, Max = { 0.675695, 0.546875 } } } },
}
Paths =
{
   { ID = 0, Spline = { { Pos = { 0.426794, 0.494792 } }, { Pos = { 0.646413, 0.494792 } } } },
}
Objects =
{
   { Type = "pivot", Pos = { 0.353587, 0.325521 }, Vis = "sprite", idle = "cabinet/lever.png",
     InitialRotation = 90, TargetRotation = 0, SnapAngle = 90 },
   { Type = "swap", Pos = { 0.587848, 0.325521 }, Vis = "sprite", idle = "cabinet/tile_sun.png",
     Volumes = { { ID = 0, Correct = 1 }, { ID = 1, Correct = 0 } } },
   { Type = "swap", Pos = { 0.485359, 0.325521 }, Vis = "sprite", idle = "cabinet/tile_moon.png",
     Volumes = { { ID = 0, Correct = 0 }, { ID = 1, Correct = 1 } } },
   { Type = "slider", Pos = { 0.426794, 0.494792 }, Vis = "sprite", idle = "cabinet/knob.png",
     Path = { ID = 0 }, Volumes = { { ID = 2, Correct = 1 } } },
}
