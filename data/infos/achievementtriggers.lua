-- The rules that award the achievements: a rule fires when its conditions
-- hold and awards its achievement at the level in brackets. A rule's
-- "Achievement" asks for achievements already held at the rule's own
-- level, so the levels of one achievement follow each other by their
-- counter alone.
AchievementTriggers = {
    { Name = "first_steps", CounterAbove = "rooms_visited[1]" },
    { Name = "finish_all[1]", CounterAbove = "chapters_done[1]" },
    { Name = "finish_all[2]", CounterAbove = "chapters_done[2]" },
    { Name = "finish_all[3]", CounterAbove = "chapters_done[3]", KeywordsEx = "used_skip" },
    { Name = "night_ferry", KeywordsInc = "ferry_seen|lamp_lit", TimerBelow = "night_walk[120]" },
    -- The refused skip of the hard difficulty, clicked ten times.
    { Name = "stubborn", CounterAbove = "no_skip_clicks[10]" },
    -- The attic's tin star, collected.
    { Name = "attic_star", KeywordsInc = "attic_star_found" },
}
