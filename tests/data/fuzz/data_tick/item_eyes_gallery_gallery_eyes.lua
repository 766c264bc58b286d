Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_eyes[eyes:portrait_eyes]", X = 234, Y = 69, Width = 32, Height = 16,
     ImageWidth = 32, ImageHeight = 16, LayerID = 75 },
}

Eyes = {
  { Name = "portrait_eyes", Background = "study/eyes_bg.png", Pupil = "study/eyes_pupil.png",
    Behavior = "follow_cursor", Duration = 0.4, MaxRangeH = { -0.75, 0.75 }, MaxRangeV = { -0.5, 0.5 },
    Offsets = { { Offset = { -0.008785, 0 } }, { Offset = { 0.008785, 0 } } } },
}
