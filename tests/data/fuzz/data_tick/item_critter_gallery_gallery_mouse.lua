Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_mouse[critter:gallery/mouse.png]", X = 852, Y = 110, Width = 48, Height = 24,
     ImageWidth = 48, ImageHeight = 24, LayerID = 60 },
}

Critter = {
  { Name = "gallery/mouse.png", MoveTime = 4, MoveIdle = true, StartPoint = 1, Movement = "mouse_end" },
}
