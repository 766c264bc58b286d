j-- Map tasks: checkpoints, progress lists with every separator, global hints, keyword pairs,
-- several rows of one area and a row without a name.
MapTasks = {
  { Name = "Hall", Checkpoint = "open_hall_chest" },
  { Name = "Hall", ProgressCheckpoints = "make_chest_key, open_hall_chest;find_key|" },
  { Name = "Study", GlobalHint = "look_around", ActiveKeyword = "visited_study" },
  { Name = "Garden", ActiveKeyword = "visited_garden", DoneKeyword = "garden_done[2]" },
  { Name = "Garden", DoneKeyword = "garden_done" },
  { ProgressCheckpoints = "c1" },
  { Name = {}, Checkpoint = 7 },
}
