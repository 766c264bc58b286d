-- The demo's rooms: the study opens the story, the garden lies behind it,
-- and the attic belongs to the bonus chapter.
Room =
{
   { Name = "study", File = "study/study", Music = "study_theme", Ambient = "clock",
     OnFirstEnter = "SHOW_TEXT[STUDY_WELCOME]", EnterKeyword = "visited_study", Frame = "wood",
     Precache = "garden", RoomTags = "indoor,start" },
   { Name = "garden", File = "garden/garden", Ambient = "birds", CanScroll = true, ScrollSpeed = 2.0,
     EnterKeyword = "visited_garden", RoomTags = "outdoor" },
   { Name = "attic", File = "attic/attic", Subgame = "bonus", Localized = true, RoomTags = "indoor" },
}
