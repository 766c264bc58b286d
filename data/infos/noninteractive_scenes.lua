-- Scenes the player watches rather than plays. While a video or cutscene
-- item plays one of them, black bands fade in at the top and the bottom of
-- the screen with the row's texts, shown as they are written here; the
-- scenes listed in Cutscenes get the bands without texts.
NoninteractiveScenes =
{
   { Name = "intro_video", TextBottom = "Long ago, in the hall..." },
}
Cutscenes = { "study_intro" }
