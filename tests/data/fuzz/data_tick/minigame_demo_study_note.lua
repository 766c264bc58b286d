Info = { Width = 1366, Height = 768 }
Layers = {
   { Name = "study_note_sheet", Image = "sheet.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "study_note_line_a[text:smallfont]", X = 383, Y = 200, Width = 600, Height = 160,
     ImageWidth = 600, ImageHeight = 160, LayerID = 60 },
   { Name = "study_note_line_b[text:smallfont]", X = 383, Y = 420, Width = 600, Height = 80,
     ImageWidth = 600, ImageHeight = 80, LayerID = 50 },
}
Minigames = {
  { Name = "study_note", Type = "note", Room = "Fuzz", UIType = "ui_generic", UIPanel = "study_note",
    OnStart = "study_note_read" },
}

Actions = {
  { Name = "study_note_read", Action = "SET_KEYWORD", Var1 = "note_read" },
}
