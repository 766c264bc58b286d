-- Storyboard pages that play video streams (the clips of the folder
-- "video"): at their own size on the design screen, scaled up to cover it
-- when smaller both ways, or over the whole screen with FitToScreen; FadeIn
-- and FadeOut fade them over FadeTime seconds.
StreamStoryboard = {
  { Name = "garden_tale_story", Video = "garden_tale", Subtitle = "garden_tale", Title = "The Signpost",
    UIPanel = "story_pages", FadeIn = true, FadeOut = true, FadeTime = 0.5, Next = "garden_opening_story" },
  { Name = "garden_opening_story", Video = "garden_opening", Subtitle = "garden_opening", Title = "The Garden",
    UIPanel = "story_pages", FitToScreen = true },
}
