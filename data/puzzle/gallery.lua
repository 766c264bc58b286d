-- The gallery's puzzle of one piece (data/gallery/gallery.lua), in screen
-- fractions at 1366 x 768: a lever on its board that belongs pointing up.
Volumes =
{
}
Paths =
{
}
Objects =
{
   { Type = "pivot", Pos = { 0.058565, 0.479167 }, Vis = "sprite", idle = "gallery/lever.png",
     InitialRotation = 90, TargetRotation = 0, SnapAngle = 90 },
}
