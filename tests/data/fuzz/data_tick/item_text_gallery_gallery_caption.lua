Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_caption[text:smallfont]", Image = "GALLERY_CAPTION", X = 350, Y = 40, Width = 150, Height = 100,
     ImageWidth = 150, ImageHeight = 100, LayerID = 60 },
}
