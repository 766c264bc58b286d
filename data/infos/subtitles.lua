-- Timed subtitle lines: each line belongs to the subtitle of its Name (the
-- video, storyboard page or voice line it goes with), shows from Start to
-- End seconds of its playback, in the text widget of group ID (0 unless
-- given), with an optional Font and Scale.
Subtitles = {
  -- The garden's opening clip, after chapter two's card (six seconds).
  { Name = "garden_opening", Text = "Every winter the garden kept its lamps alight.", Start = 0.3, End = 2.8 },
  { Name = "garden_opening", Text = "This year they went dark, one by one.", Start = 3.0, End = 5.8 },
  -- The signpost's tale in the garden (two seconds).
  { Name = "garden_tale", Text = "The signpost remembers the old roads.", Start = 0.2, End = 1.8 },
  -- The keeper's first words in the study's talk (dialog/dialog_scene.lua):
  -- the scene's bubble text names them, and they follow his voice line.
  { Name = "The lamps went dark last night. Not one of them would light again.",
    Text = "The lamps went dark last night.", Start = 0.0, End = 0.7 },
  { Name = "The lamps went dark last night. Not one of them would light again.",
    Text = "Not one of them would light again.", Start = 0.7, End = 10.0 },
  -- The story pages' lines (infos/video_storyboard.lua).
  { Name = "story_gallery_film", Text = "In the gallery a moon still crosses its frame.", Start = 0.0, End = 1.4 },
}
