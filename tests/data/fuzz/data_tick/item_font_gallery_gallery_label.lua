Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_label[font:smallfont]", Image = "GALLERY_LABEL", X = 30, Y = 470, Width = 150, Height = 80,
     ImageWidth = 150, ImageHeight = 80, LayerID = 60 },
}
