-- The second round of the gallery's tangle of strings
-- (gallery_untangle/gallery_untangle.lua): five knots on a ring of strings,
-- laid out as a star whose every string crosses two others.
Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Waypoints =
{
   { UID = 1, Pos = { 0.5000, 0.2200 }, Type = 0 },
   { UID = 2, Pos = { 0.5940, 0.7265 }, Type = 0 },
   { UID = 3, Pos = { 0.3478, 0.4135 }, Type = 0 },
   { UID = 4, Pos = { 0.6522, 0.4135 }, Type = 0 },
   { UID = 5, Pos = { 0.4060, 0.7265 }, Type = 0 },
}
Links =
{
   { LinkFrom = 1, LinkTo = 2 },
   { LinkFrom = 2, LinkTo = 3 },
   { LinkFrom = 3, LinkTo = 4 },
   { LinkFrom = 4, LinkTo = 5 },
   { LinkFrom = 5, LinkTo = 1 },
}
Paths =
{
}
Volumes =
{
}
