-- The numbers of the old chest's dial (infos/minigames.lua, "chest_lock"):
-- on to 7, back to 2, on to 5, back to 9.
Combinations =
{
   { Name = "chest_lock_dial", Positions = 10, StartIdx = 0, Combination = { 7, 2, 5, 9 } },
}
