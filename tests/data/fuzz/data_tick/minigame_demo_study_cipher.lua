Info = { Width = 1366, Height = 768 }
Layers = {
   { Name = "study_cipher_plate", Image = "plate.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "cipher_window1", Image = "blank.png", X = 443, Y = 160, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "cipher_window2", Image = "blank.png", X = 619, Y = 160, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "cipher_window3", Image = "blank.png", X = 795, Y = 160, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "cipher_moon", Image = "moon.png", X = 443, Y = 420, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "cipher_star", Image = "star.png", X = 619, Y = 420, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "cipher_sun", Image = "sun.png", X = 795, Y = 420, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "cipher_clear", Image = "clear.png", X = 1000, Y = 452, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 50 },
}
Minigames = {
  { Name = "study_cipher", Type = "codesequence", Room = "Fuzz", ItemList = "study_cipher", ItemC = 3,
    UIType = "ui_generic", UIPanel = "study_cipher", ItemAnim = "flipimage_v", ResetItem = "cipher_clear",
    Parameters = "CustomSprite,DisableDemo,DisableMessage", CompletedKeyword = "study_cipher_open" },
}

ItemList = {
  { Name = "study_cipher", Item = "cipher_window1", Params = "Display['cipher_blank']" },
  { Name = "study_cipher", Item = "cipher_window2", Params = "Display['cipher_blank']" },
  { Name = "study_cipher", Item = "cipher_window3", Params = "Display['cipher_blank']" },
  { Name = "study_cipher", Item = "cipher_moon", IsStatic = true, CustomData = "_lit[1]", Params = "Key['cipher_moon']" },
  { Name = "study_cipher", Item = "cipher_star", IsStatic = true, CustomData = "_lit[2]", Params = "Key['cipher_star']" },
  { Name = "study_cipher", Item = "cipher_sun", IsStatic = true, CustomData = "_lit[3]", Params = "Key['cipher_sun']" },
}

Items = {
  { Name = "cipher_clear", IsVisible = true, IsActive = true, Cursor = "hand" },
  { Name = "cipher_moon", IsVisible = true, IsActive = true, Cursor = "hand" },
  { Name = "cipher_star", IsVisible = true, IsActive = true, Cursor = "hand" },
  { Name = "cipher_sun", IsVisible = true, IsActive = true, Cursor = "hand" },
}
