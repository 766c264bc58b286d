-- The gallery's construction marks at the design size: where its mouse
-- runs along the first row (from the first mark to the second), and where
-- its two birds settle on the third row.
Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Waypoints =
{
   { UID = 1, Pos = { 0.6237, 0.1432 }, Type = 0, Tag = "mouse_start" },
   { UID = 2, Pos = { 0.7321, 0.1432 }, Type = 0, Tag = "mouse_end" },
   { UID = 3, Pos = { 0.3660, 0.4948 }, Type = 0, Tag = "perch_left" },
   { UID = 4, Pos = { 0.4392, 0.4427 }, Type = 0, Tag = "perch_right" },
}
Links =
{
}
Paths =
{
}
Volumes =
{
}
