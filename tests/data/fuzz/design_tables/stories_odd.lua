~Subtitles = {
  { Name = "x", Text = "nan", Start = 0/0, End = 1 },
  { Name = "x", Text = "huge", Start = -1e30, End = 1e30, ID = 2147483647 },
  { Name = "x", Text = "neg", Start = 5, End = 1, ID = -1, Scale = -5 },
  { Name = 5, Text = "number name" },
  { Name = "x", Text = 7, Start = "0", End = {} },
}
VideoStoryboard = {
  { Name = "n", FadeIn = 0/0, FadeOut = 1e30, Duration = -1e30, NavDelay = 1/0 },
  { Name = "N", Next = "n" },
}
StreamStoryboard = {
  { Name = "m", FadeTime = -1/0, Voiceover = "", Text = "" },
  7,
}
