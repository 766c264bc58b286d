-- The slots of the desk's memory game at the design size: two rows of
-- three cards.
Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Waypoints =
{
   { UID = 1, Pos = { 0.3000, 0.3200 }, Type = 0, Tag = "card_1" },
   { UID = 2, Pos = { 0.5000, 0.3200 }, Type = 0, Tag = "card_2" },
   { UID = 3, Pos = { 0.7000, 0.3200 }, Type = 0, Tag = "card_3" },
   { UID = 4, Pos = { 0.3000, 0.6800 }, Type = 0, Tag = "card_4" },
   { UID = 5, Pos = { 0.5000, 0.6800 }, Type = 0, Tag = "card_5" },
   { UID = 6, Pos = { 0.7000, 0.6800 }, Type = 0, Tag = "card_6" },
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
