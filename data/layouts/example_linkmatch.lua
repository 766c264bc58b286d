-- The places of the gallery's board of pegs (example_linkmatch/example_linkmatch.lua):
-- five on a ring, joined by strings round the ring. Places 1 to 4 are the
-- pegs' homes; place 5 starts free (infos/minigames.lua, EmptyID).
Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Waypoints =
{
   { UID = 1, Pos = { 0.5000, 0.1641 }, Type = 0, Tag = "top" },
   { UID = 2, Pos = { 0.6530, 0.3620 }, Type = 0, Tag = "right" },
   { UID = 3, Pos = { 0.5944, 0.6823 }, Type = 0, Tag = "bottom_right" },
   { UID = 4, Pos = { 0.4056, 0.6823 }, Type = 0, Tag = "bottom_left" },
   { UID = 5, Pos = { 0.3470, 0.3620 }, Type = 0, Tag = "left" },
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
