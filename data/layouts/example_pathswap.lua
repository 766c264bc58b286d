-- The stations of the gallery's model railway (example_pathswap/example_pathswap.lua):
-- 1 top left, 2 top right, 3 bottom right, 4 bottom left, and the four
-- tracks between them, which the switches open two at a time
-- (infos/itemlist.lua, "example_pathswap").
Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Waypoints =
{
   { UID = 1, Pos = { 0.3514, 0.2604 }, Type = 0 },
   { UID = 2, Pos = { 0.6442, 0.2604 }, Type = 0 },
   { UID = 3, Pos = { 0.6442, 0.6771 }, Type = 0 },
   { UID = 4, Pos = { 0.3514, 0.6771 }, Type = 0 },
}
Links =
{
}
Paths =
{
   { PathPoints = { 1, 2 }, Linear = 1 },
   { PathPoints = { 2, 3 }, Linear = 1 },
   { PathPoints = { 3, 4 }, Linear = 1 },
   { PathPoints = { 4, 1 }, Linear = 1 },
}
Volumes =
{
}
