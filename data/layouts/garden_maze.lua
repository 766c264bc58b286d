-- The places of the garden's hedge maze (garden_maze/garden_maze.lua): three
-- rows of three, the token's start top left (1), the fountain bottom right
-- (9). The paths wind through every place, with one short cut from the
-- middle down (5 to 8).
Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Waypoints =
{
   { UID = 1, Pos = { 0.3500, 0.3000 }, Type = 0, Tag = "start" },
   { UID = 2, Pos = { 0.5000, 0.3000 }, Type = 0 },
   { UID = 3, Pos = { 0.6500, 0.3000 }, Type = 0 },
   { UID = 4, Pos = { 0.3500, 0.5000 }, Type = 0 },
   { UID = 5, Pos = { 0.5000, 0.5000 }, Type = 0 },
   { UID = 6, Pos = { 0.6500, 0.5000 }, Type = 0 },
   { UID = 7, Pos = { 0.3500, 0.7000 }, Type = 0 },
   { UID = 8, Pos = { 0.5000, 0.7000 }, Type = 0 },
   { UID = 9, Pos = { 0.6500, 0.7000 }, Type = 0, Tag = "fountain" },
}
Links =
{
   { LinkFrom = 1, LinkTo = 2 },
   { LinkFrom = 2, LinkTo = 3 },
   { LinkFrom = 3, LinkTo = 6 },
   { LinkFrom = 6, LinkTo = 5 },
   { LinkFrom = 5, LinkTo = 4 },
   { LinkFrom = 4, LinkTo = 7 },
   { LinkFrom = 7, LinkTo = 8 },
   { LinkFrom = 8, LinkTo = 9 },
   { LinkFrom = 5, LinkTo = 8 },
}
Paths =
{
}
Volumes =
{
}
