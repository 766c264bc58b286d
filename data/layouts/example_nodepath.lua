-- The stars of the gallery's star chart (example_nodepath/example_nodepath.lua):
-- the figure's six stars in the order of their numbers round it. The lines
-- the player draws lie on the layer behind the stars.
Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Waypoints =
{
   { UID = 1, Pos = { 0.4100, 0.2200 }, Type = 0, Layer = 40, Tag = "head" },
   { UID = 2, Pos = { 0.5600, 0.1800 }, Type = 0, Layer = 40, Tag = "crown" },
   { UID = 3, Pos = { 0.6400, 0.3900 }, Type = 0, Layer = 40, Tag = "shoulder" },
   { UID = 4, Pos = { 0.6000, 0.6500 }, Type = 0, Layer = 40, Tag = "foot" },
   { UID = 5, Pos = { 0.4300, 0.6800 }, Type = 0, Layer = 40, Tag = "heel" },
   { UID = 6, Pos = { 0.3600, 0.4500 }, Type = 0, Layer = 40, Tag = "hand" },
}
Links =
{
   { LinkFrom = 1, LinkTo = 2 },
   { LinkFrom = 2, LinkTo = 3 },
   { LinkFrom = 3, LinkTo = 4 },
   { LinkFrom = 4, LinkTo = 5 },
   { LinkFrom = 5, LinkTo = 6 },
   { LinkFrom = 6, LinkTo = 1 },
   { LinkFrom = 1, LinkTo = 3 },
   { LinkFrom = 6, LinkTo = 4 },
}
Paths =
{
}
Volumes =
{
}
