-- The ink room transitions: the videos over and behind the change of room
-- and the inkblots that spread from the room's items, in order.
InkblotTransition =
{
   -- From the hall into the study (infos/transitions.lua): ink spreads from
   -- the door the player comes in by and from the desk, drops splash over
   -- the change (cutscenes/study_ink_drops.lua), and the hall fades out
   -- from 0.6 s to the end at 1.4 s.
   { Name = "hall_to_study", Video = "study_ink_drops", VideoDelay = 0.2, FadeDelay = 0.6, Duration = 1.2,
     Inkblots = {
        { Item = "study_exit", Inkblot = "study/inkblot_wide.png", Scale = { 0.2, 4.0 }, Time = 1.0 },
        { Item = "study_desk", Inkblot = "study/inkblot_round.png", Scale = { 0.2, 5.0 }, Time = 1.0, Delay = 0.4 },
     } },
   { Name = "study_to_garden", FadeDelay = 0.3, Duration = 1.0,
     Inkblots = {
        { Item = "study_garden_door", Inkblot = "chest_inside/ink_pot.png", Scale = { 1.2, 1.0 }, Time = 0.7 },
     } },
}
