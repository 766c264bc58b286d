-- The gallery's music stand, seen close up (infos/minigames.lua,
-- "gallery_notes"): a sheet with three coloured columns, low, middle and
-- high, and two notes that slide from column to column; the bell plays the
-- melody back as the notes stand.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "gallery_notes_sheet", Image = "sheet.png", X = 283, Y = 60, Width = 800, Height = 480,
     ImageWidth = 1024, ImageHeight = 512, LayerID = 100 },
   { Name = "gallery_notes_low", Image = "column_low.png", X = 383, Y = 90, Width = 120, Height = 420,
     ImageWidth = 128, ImageHeight = 512, LayerID = 80 },
   { Name = "gallery_notes_mid", Image = "column_mid.png", X = 623, Y = 90, Width = 120, Height = 420,
     ImageWidth = 128, ImageHeight = 512, LayerID = 80 },
   { Name = "gallery_notes_high", Image = "column_high.png", X = 863, Y = 90, Width = 120, Height = 420,
     ImageWidth = 128, ImageHeight = 512, LayerID = 80 },
   { Name = "gallery_notes_note_1", Image = "note.png", X = 403, Y = 150, Width = 80, Height = 80,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "gallery_notes_note_2", Image = "note.png", X = 403, Y = 350, Width = 80, Height = 80,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "gallery_notes_bell", Image = "bell.png", X = 1120, Y = 250, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
}
