Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "study_cat[critter:study/cat.png]", X = 886, Y = 379, Width = 64, Height = 32,
     ImageWidth = 64, ImageHeight = 32, LayerID = 48 },
}

Critter = {
  { Name = "study/cat.png", MoveTime = 6, MoveIdle = true, StartPoint = 1, Movement = "cat_end" },
}
