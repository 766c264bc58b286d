ActionTriggers = {
  { Name = "chest_opened", Action = "open_chest", Room = "study", Item = "study_old_chest",
    KeywordsActive = "chest_unlocked" },
  { Name = "cabinet_drawer", Action = "open_cabinet_drawer", Room = "cabinet", Item = "cabinet_drawer",
    KeywordsActive = "cabinet_solved" },
  { Name = "attic_dark", Action = "light_lamp", Room = "attic", PostLoadAction = true, WaitForRoom = true },
  { Name = "study_fire_stoked", Action = "thicken_study_smoke", Room = "study", Item = "study_smoke",
    KeywordsActive = "study_fire_stoked" },
  { Name = "garden_snow", Action = "start_garden_snow", Room = "garden", KeywordsActive = "garden_key_found" },
  -- The end of the story, once the garden's chapter is done: its lamp lit and
  -- the chest searched (infos/checkpoints.lua; the search may come first).
  { Name = "garden_story_end", Action = "end_the_story", Room = "garden", KeywordsActive = "garden_done&garden_lit",
    KeywordsRemove = "story_ended", WaitForPopups = true, WaitForRoom = true },
}
