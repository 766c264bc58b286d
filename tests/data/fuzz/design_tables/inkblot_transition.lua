)-- The ink room transitions: the videos over and behind the change of room
-- and the inkblots that spread from the room's items, in order.
InkblotTransition =
{
   { Name = "hall_to_study", FadeDelay = 0.4, Duration = 1.2,
     Inkblots = {
        { Item = "hall_door", Inkblot = "chest_inside/ink_pot.png", Scale = { 1.5, 1.5 }, Time = 0.8 },
        { Item = "hall_chest", Inkblot = "study/ink_pot.png", Time = 0.6, Delay = 0.2 },
     } },
   { Name = "study_to_garden", FadeDelay = 0.3, Duration = 1.0,
     Inkblots = {
        { Item = "study_garden_door", Inkblot = "chest_inside/ink_pot.png", Scale = { 1.2, 1.0 }, Time = 0.7 },
     } },
}

InkblotTransition[#InkblotTransition + 1] = { Name = "empty", Inkblots = {} }
InkblotTransition[#InkblotTransition + 1] = { Name = "odd", Inkblots = { { Scale = { 0/0, 1 } }, 7 } }
InkblotTransition[#InkblotTransition + 1] = { Name = "with_videos", Video = "study_ink_drops", VideoBg = "x",
   VideoDelay = 0.2, VideoBgDelay = -3, FadeDelay = 1e30, Duration = -1,
   Inkblots = { { Item = "study_exit", Type = "circle", Inkblot = "study/inkblot_wide.png", Effect = "ink",
                  Scale = { 0.2, 4.0 }, Time = 0, Delay = 0.4 } } }
