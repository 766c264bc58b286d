-- The wide box of the gallery's figure frame (gallery_trace/gallery_trace.lua),
-- traced second: its outline, corner to corner.
Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Waypoints =
{
   { UID = 1, Pos = { 0.3558, 0.3086 }, Type = 0 },
   { UID = 2, Pos = { 0.6442, 0.3086 }, Type = 0 },
   { UID = 3, Pos = { 0.6442, 0.5612 }, Type = 0 },
   { UID = 4, Pos = { 0.3558, 0.5612 }, Type = 0 },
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
