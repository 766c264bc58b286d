-- The demo's rooms: the hall opens the story, a door leads on into the
-- study, the garden lies behind it, and the attic belongs to the bonus
-- chapter.
Room =
{
   { Name = "hall", File = "hall/hall.lua", Layout = "hall", EnterKeyword = "visited_hall", Precache = "study",
     Music = "hall_theme", Ambient = "hall", RoomTags = "indoor" },
   { Name = "study", File = "study/study.lua", Music = "study_theme", Ambient = "clock",
     OnFirstEnter = "SHOW_TEXT[STUDY_WELCOME]", EnterKeyword = "visited_study", Frame = "wood",
     Precache = "garden", RoomTags = "indoor,start" },
   { Name = "garden", File = "garden/garden", Ambient = "birds", CanScroll = true, ScrollSpeed = 2.0,
     EnterKeyword = "visited_garden", RoomTags = "outdoor" },
   { Name = "attic", File = "attic/attic", Subgame = "bonus", Localized = true, RoomTags = "indoor" },
}
