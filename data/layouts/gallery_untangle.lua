-- The first round of the gallery's tangle of strings
-- (gallery_untangle/gallery_untangle.lua): four knots on a ring of strings,
-- laid out as a bow whose two strings cross in the middle.
Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Waypoints =
{
   { UID = 1, Pos = { 0.4000, 0.3000 }, Type = 0 },
   { UID = 2, Pos = { 0.6000, 0.7000 }, Type = 0 },
   { UID = 3, Pos = { 0.6000, 0.3000 }, Type = 0 },
   { UID = 4, Pos = { 0.4000, 0.7000 }, Type = 0 },
}
Links =
{
   { LinkFrom = 1, LinkTo = 2 },
   { LinkFrom = 2, LinkTo = 3 },
   { LinkFrom = 3, LinkTo = 4 },
   { LinkFrom = 4, LinkTo = 1 },
}
Paths =
{
}
Volumes =
{
}
