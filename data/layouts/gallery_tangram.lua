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
   { UID = 1, Pos = { 0.1098, 0.1953 }, Type = 0 },
   { UID = 2, Pos = { 0.1098, 0.4297 }, Type = 0 },
   { UID = 3, Pos = { 0.1098, 0.6250 }, Type = 0 },
   { UID = 4, Pos = { 0.8902, 0.1953 }, Type = 0 },
   { UID = 5, Pos = { 0.8902, 0.4297 }, Type = 0 },
   { UID = 6, Pos = { 0.8902, 0.6250 }, Type = 0 },
   { UID = 7, Pos = { 0.5000, 0.7552 }, Type = 0 },
}
