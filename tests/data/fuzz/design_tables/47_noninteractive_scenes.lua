_NoninteractiveScenes = {
  { Name = "intro_video", TextTop = "Long ago", TextBottom = "in the hall...", FontBottom = "bigfont" },
  { Name = "study_intro", TextTop = "The study", FontTop = 7 },
  { TextTop = "a row without a name" },
  { Name = "INTRO_VIDEO", TextBottom = "a second row of one name" },
}
Cutscenes = { "lamp_lit", "study_intro", 12, "" }
