-- The work left in each area of the travel map (infos/maparea.lua): each
-- row is one task of the area named. A task is open while its Checkpoint
-- is the next one due, or while one of its ProgressCheckpoints is not
-- done; those checkpoints are also the steps of the area's progress gauge.
MapTasks =
{
   { Name = "Hall", ProgressCheckpoints = "make_chest_key, open_hall_chest" },
   { Name = "Study", ProgressCheckpoints = "find_key, read_note, solve_lock, open_chest" },
   { Name = "Garden", Checkpoint = "light_lamp" },
   { Name = "Garden", Checkpoint = "search_chest" },
}
