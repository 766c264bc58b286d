-- The study's construction marks at the design size: where its cat walks
-- on the old chest's lid (from the first mark to the second).
Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Waypoints =
{
   { UID = 1, Pos = { 0.6720, 0.5143 }, Type = 0, Tag = "cat_start" },
   { UID = 2, Pos = { 0.7760, 0.5143 }, Type = 0, Tag = "cat_end" },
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
