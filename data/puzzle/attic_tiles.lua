-- The second puzzle of the attic's puzzle close-up (data/attic_puzzles/
-- attic_puzzles.lua), in screen fractions at 1366 x 768: the sun and moon
-- tiles of the right board, each in the other's slot; one drag of either
-- into its own slot exchanges them.
Volumes =
{
   { ID = 0, Volumes = { { Min = { 0.580527, 0.447917 }, Max = { 0.639092, 0.552083 } } } },
   { ID = 1, Volumes = { { Min = { 0.726940, 0.447917 }, Max = { 0.785505, 0.552083 } } } },
}
Paths = {}
Objects =
{
   { Type = "swap", Pos = { 0.756223, 0.500000 }, Vis = "sprite", idle = "attic_puzzles/tile_sun.png",
     Volumes = { { ID = 0, Correct = 1 }, { ID = 1, Correct = 0 } } },
   { Type = "swap", Pos = { 0.609810, 0.500000 }, Vis = "sprite", idle = "attic_puzzles/tile_moon.png",
     Volumes = { { ID = 0, Correct = 0 }, { ID = 1, Correct = 1 } } },
}
