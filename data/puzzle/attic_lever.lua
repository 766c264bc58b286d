-- The first puzzle of the attic's puzzle close-up (data/attic_puzzles/
-- attic_puzzles.lua), in screen fractions at 1366 x 768: a lever in the
-- middle of the left board that points left and belongs pointing up (it
-- snaps to quarter turns).
Volumes = {}
Paths = {}
Objects =
{
   { Type = "pivot", Pos = { 0.280381, 0.500000 }, Vis = "sprite", idle = "attic_puzzles/lever.png",
     InitialRotation = 90, TargetRotation = 0, SnapAngle = 90 },
}
