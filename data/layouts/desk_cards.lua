-- The slots of the desk's memory game at the design size: two rows of
-- three cards, and a column on the left for the pairs found.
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
   -- The found row, where each matched pair comes to rest.
   { UID = 7, Pos = { 0.1000, 0.2400 }, Type = 1, Tag = "found_1" },
   { UID = 8, Pos = { 0.1000, 0.5000 }, Type = 1, Tag = "found_2" },
   { UID = 9, Pos = { 0.1000, 0.7600 }, Type = 1, Tag = "found_3" },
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
