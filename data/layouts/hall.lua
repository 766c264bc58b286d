-- The hall's construction marks at the design size: where the found
-- things lie, and the chest's area, where the key counts as used.
Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Waypoints =
{
   { UID = 1, Pos = { 0.5124, 0.8854 }, Type = 1, Rot = 0, Layer = -1, Alignment = 1, CustomType = -1, Tag = "hall_key_bow" },
   { UID = 2, Pos = { 0.7613, 0.9115 }, Type = 1, Rot = 0, Layer = -1, Alignment = 1, CustomType = -1, Tag = "hall_key_blade" },
   { UID = 3, Pos = { 0.5915, 0.8021 }, Type = 1, Rot = 0, Layer = -1, Alignment = 1, CustomType = -1, Tag = "hall_oil_can" },
   { UID = 4, Pos = { 0.8638, 0.75 }, Type = 2, Rot = 0, Layer = -1, Alignment = 1, CustomType = -1, Tag = "door" },
}
Links =
{
}
Paths =
{
}
Volumes =
{
   { From = { 0.1098, 0.5599 }, To = { 0.2972, 0.8932 }, Type = 1 },
}
