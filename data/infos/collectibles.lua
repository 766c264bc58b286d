-- The collectibles hidden through the manor: the hint shown while each is
-- missing and once it is found, and the achievement keyword that marks it
-- found, or the achievement counter that counts it with the value at which
-- it counts as found.
Collectibles =
{
   { Name = "hall_feather", Hint = "COLLECT_HALL_FEATHER", HintFound = "COLLECT_HALL_FEATHER_FOUND",
     Achievement = "collect_hall_feather" },
   -- The study cabinet's coin (infos/actions.lua, "collect_study_coin").
   { Name = "achievements_scene_coin", Hint = "COLLECT_STUDY_COIN", HintFound = "COLLECT_STUDY_COIN_FOUND",
     AchievementCounter = "collectibles_found", CounterValue = 1 },
   { Name = "garden_shell", Hint = "COLLECT_GARDEN_SHELL", HintFound = "COLLECT_GARDEN_SHELL_FOUND",
     AchievementCounter = "collectibles_found", CounterValue = 2 },
   -- The collectibles room's own shelves (data/achievements_scene): the first
   -- steps' star, the lamp lit once four rooms are explored, and the tally
   -- of the rooms explored out of twelve.
   { Name = "achievements_scene_star", Hint = "COLLECT_SCENE_STAR", HintFound = "COLLECT_SCENE_STAR_FOUND",
     Achievement = "first_steps" },
   { Name = "achievements_scene_lamp", Hint = "COLLECT_SCENE_LAMP", HintFound = "COLLECT_SCENE_LAMP_FOUND",
     AchievementCounter = "rooms_visited", CounterValue = 4 },
   { Name = "achievements_scene_tally", Hint = "COLLECT_SCENE_TALLY", HintFound = "COLLECT_SCENE_TALLY_FOUND",
     AchievementCounter = "rooms_visited", CounterValue = 12 },
   -- The attic's tin star, found by a click in the attic (infos/actions.lua, "collect_attic_star").
   { Name = "achievements_scene_tin_star", Hint = "COLLECT_ATTIC_STAR", HintFound = "COLLECT_ATTIC_STAR_FOUND",
     Achievement = "attic_star" },
}
