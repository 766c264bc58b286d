Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "study_note_line_b[text:smallfont]", X = 383, Y = 420, Width = 600, Height = 80,
     ImageWidth = 600, ImageHeight = 80, LayerID = 50 },
}
