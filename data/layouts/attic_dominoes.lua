-- The tray of the attic's dominoes (attic_dominoes/attic_dominoes.lua):
-- three places down each side of the table, above the panel's buttons and
-- clear of the play screen's buttons at the right edge, on which the
-- minigame deals its six tiles.
Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Waypoints =
{
   { UID = 1, Pos = { 0.0900, 0.2200 }, Type = 0 },
   { UID = 2, Pos = { 0.0900, 0.4200 }, Type = 0 },
   { UID = 3, Pos = { 0.0900, 0.6200 }, Type = 0 },
   { UID = 4, Pos = { 0.8300, 0.2200 }, Type = 0 },
   { UID = 5, Pos = { 0.8300, 0.4200 }, Type = 0 },
   { UID = 6, Pos = { 0.8300, 0.6200 }, Type = 0 },
}
