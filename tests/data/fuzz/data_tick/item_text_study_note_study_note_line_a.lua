Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "study_note_line_a[text:smallfont]", X = 383, Y = 200, Width = 600, Height = 160,
     ImageWidth = 600, ImageHeight = 160, LayerID = 60 },
}
