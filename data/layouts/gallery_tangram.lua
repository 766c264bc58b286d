-- Where the gallery's tangram pieces lie when the tray opens
-- (infos/minigames.lua, "gallery_tangram"): seven places round the figure,
-- one piece on each.
Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Waypoints =
{
   { UID = 1, Pos = { 0.1830, 0.2604 }, Type = 0 },
   { UID = 2, Pos = { 0.1830, 0.4688 }, Type = 0 },
   { UID = 3, Pos = { 0.1830, 0.6510 }, Type = 0 },
   { UID = 4, Pos = { 0.8170, 0.2604 }, Type = 0 },
   { UID = 5, Pos = { 0.8170, 0.4688 }, Type = 0 },
   { UID = 6, Pos = { 0.8170, 0.6510 }, Type = 0 },
   { UID = 7, Pos = { 0.5000, 0.7292 }, Type = 0 },
}
