Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_panel[widget:gallery_panel]", X = 1020, Y = 180, Width = 128, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 35 },
}
