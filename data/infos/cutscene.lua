-- The pages the story manager's storyboard stories play. The game's end
-- story, told by the end scene before the credits: three pages that fade in
-- from black and out to black, each going on by itself after a few seconds;
-- the buttons turn them sooner.
Storyboard = {
    { Name = "dawn", BGScene = "storyboard/dawn.png", Title = "STORY_DAWN_TITLE", Text = "STORY_DAWN",
      EnterEffect = "fadein", ExitEffect = "fadeout", Next = "noon", AutoAdvance = 2,
      PanDuration = 4, ScaleDuration = 4, Sound = "whoosh" },
    { Name = "noon", BGScene = "storyboard/noon.png", Title = "STORY_NOON_TITLE", Text = "STORY_NOON",
      EnterEffect = "fadein", ExitEffect = "fadeout", Prev = "dawn", Next = "dusk", AutoAdvance = 2,
      PanDuration = 4, ScaleDuration = 4 },
    { Name = "dusk", BGScene = "storyboard/dusk.png", Title = "STORY_DUSK_TITLE", Text = "STORY_DUSK",
      EnterEffect = "fadein", ExitEffect = "fadeout", Prev = "noon", Next = "END", AutoAdvance = 2,
      PanDuration = 4, ScaleDuration = 4, Sound = "success" },
}
