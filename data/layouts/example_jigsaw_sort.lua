-- The places on the table of the attic's jigsaw (example_jigsaw_sort/example_jigsaw_sort.lua)
-- over which its pieces are scattered: two columns on each side of the
-- board, above the panel's buttons.
Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Volumes =
{
   { From = { 0.3000, 0.1000 }, To = { 0.5000, 0.6500 }, Type = 0 },
   { From = { 0.5000, 0.1000 }, To = { 0.7000, 0.6500 }, Type = 1 },
}
Waypoints =
{
   { UID = 1, Pos = { 0.1000, 0.2000 }, Type = 0 },
   { UID = 2, Pos = { 0.1000, 0.4200 }, Type = 0 },
   { UID = 3, Pos = { 0.1000, 0.6400 }, Type = 0 },
   { UID = 4, Pos = { 0.2200, 0.2000 }, Type = 0 },
   { UID = 5, Pos = { 0.2200, 0.4200 }, Type = 0 },
   { UID = 6, Pos = { 0.2200, 0.6400 }, Type = 0 },
   { UID = 7, Pos = { 0.7800, 0.2000 }, Type = 0 },
   { UID = 8, Pos = { 0.7800, 0.4200 }, Type = 0 },
   { UID = 9, Pos = { 0.7800, 0.6400 }, Type = 0 },
   { UID = 10, Pos = { 0.9000, 0.2000 }, Type = 0 },
   { UID = 11, Pos = { 0.9000, 0.4200 }, Type = 0 },
   { UID = 12, Pos = { 0.9000, 0.6400 }, Type = 0 },
}
