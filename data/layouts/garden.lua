-- The garden's construction marks at the design size: where its birds
-- settle, on the two bushes and across the meadow of the view, which is
-- twice as wide as the screen. A bird that flies to a mark lands with its
-- middle half its size up and left of it.
Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Waypoints =
{
   { UID = 1, Pos = { 0.5944, 0.6328 }, Type = 0, Tag = "bush_left" },
   { UID = 2, Pos = { 0.6384, 0.6432 }, Type = 0, Tag = "bush_right" },
   { UID = 3, Pos = { 1.3924, 0.6654 }, Type = 0, Tag = "far_bush" },
   { UID = 4, Pos = { 0.2064, 0.7630 }, Type = 0 },
   { UID = 5, Pos = { 0.3748, 0.8021 }, Type = 0 },
   { UID = 6, Pos = { 0.8287, 0.7760 }, Type = 0 },
   { UID = 7, Pos = { 1.1215, 0.7500 }, Type = 0 },
   { UID = 8, Pos = { 1.6340, 0.7891 }, Type = 0 },
   { UID = 9, Pos = { 1.8536, 0.7630 }, Type = 0 },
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
