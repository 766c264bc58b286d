-- Storyboard pages that play cutscene videos (cutscenes/<Video>.lua), each
-- faded in from black and out to black; Next names the page that follows.
-- Text names a subtitle of infos/subtitles.lua, or is the text itself.
VideoStoryboard = {
  { Name = "gallery_film_story", Video = "gallery_film", Text = "story_gallery_film", Title = "The Gallery",
    UIPanel = "story_pages", FadeIn = 0.5, FadeOut = 0.5, Next = "gallery_film_after" },
  { Name = "gallery_film_after", Text = "The moon comes back lower down, and starts again.", Title = "The Gallery",
    Caption = "Press the arrow to go on", UIPanel = "story_pages", NavDelay = 1.0, AutoAdvance = false },
  -- The first chapter's story, told by the hall's painting to the main
  -- theme; the hall's own music comes back when it closes.
  { Name = "chapter1", Video = "gallery_film", Title = "Chapter One", Music = "theme",
    Text = "The lamps of Quillfen have gone out, and the house stands empty.",
    UIPanel = "story_pages", FadeIn = 0.5, FadeOut = 0.5 },
  -- The bonus area's two extra gallery stories, over the gallery's films.
  { Name = "gallery_moonlit_story", Video = "gallery_film_lit", Title = "The Gallery by Night",
    Text = "Under the pointer the moon burns brighter, and says nothing.",
    UIPanel = "story_pages", FadeIn = 0.5, FadeOut = 0.5 },
  { Name = "gallery_moonset_story", Video = "gallery_film", Title = "Moonset",
    Text = "Round and round the moon goes, lower every time.",
    UIPanel = "story_pages", FadeIn = 0.5, FadeOut = 0.5 },
  -- The collector's edition's bonus cutscene; its film is in ce_wy.arc.
  { Name = "bonus_lanterns_story", Video = "bonus_lanterns", Title = "The Lanterns",
    Text = "One by one the lanterns of Quillfen come back to the attic.",
    UIPanel = "story_pages", FadeIn = 0.5, FadeOut = 0.5 },
}
