-- The places of the garden's sliding puzzle (garden_slide/garden_slide.lua):
-- three rows of three joined by grooves along the rows and the columns;
-- the stone starts top left (1), the basin is bottom right (9). The middle
-- row has no groove from its left place (4) to the middle (5), so a stone
-- slid right along it stops short.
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
   { UID = 9, Pos = { 0.6500, 0.7000 }, Type = 0, Tag = "basin" },
}
Links =
{
   { LinkFrom = 1, LinkTo = 2 },
   { LinkFrom = 2, LinkTo = 3 },
   { LinkFrom = 5, LinkTo = 6 },
   { LinkFrom = 7, LinkTo = 8 },
   { LinkFrom = 8, LinkTo = 9 },
   { LinkFrom = 1, LinkTo = 4 },
   { LinkFrom = 4, LinkTo = 7 },
   { LinkFrom = 2, LinkTo = 5 },
   { LinkFrom = 5, LinkTo = 8 },
   { LinkFrom = 3, LinkTo = 6 },
   { LinkFrom = 6, LinkTo = 9 },
}
Paths =
{
}
Volumes =
{
}
