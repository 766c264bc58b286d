~Subtitles = {
  { Name = "garden_opening", Text = "The garden slept.", Start = 0.5, End = 2.5 },
  { Name = "garden_opening", Text = "Then the lamps went dark.", Start = 2, End = 4.5 },
  { Name = "Garden_Opening", Text = "aside", Start = 1, End = 3, ID = 1, Font = "big", Scale = 1.5 },
  { Name = "empty", Text = "never", Start = 2, End = 2 },
  { Text = "no name", Start = 0, End = 9 },
  "not a line",
}
VideoStoryboard = {
  { Name = "a", Next = "b", Video = "clip", Text = "garden_opening", Title = "A", FadeIn = 0, FadeOut = 0 },
  { Name = "b", Next = "a", Text = "Save 100% of it", Caption = "Later", NavDelay = 2, LoopSound = true, Sound = "bell" },
  { Name = "timed", Video = "long", Duration = 3, AutoAdvance = false, ShowUI = false, UIPanel = "story" },
  { Video = "nameless" },
}
StreamStoryboard = {
  { Name = "s", Video = "reel", Voice = "vo_reel", Subtitle = "garden_opening", FitToScreen = true },
  { Name = "t", Video = "reel", FadeIn = true, FadeOut = 1, FadeTime = 0, Next = "s" },
}
