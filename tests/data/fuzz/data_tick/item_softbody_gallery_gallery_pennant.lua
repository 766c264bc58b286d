Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_pennant[softbody:study_pennant]", X = 1058, Y = 26, Width = 64, Height = 128,
     ImageWidth = 64, ImageHeight = 128, LayerID = 60 },
}

Softbodies = {
  { Name = "study_pennant", Softbody = "softbody/fuzz.lua", Type = "pennant" },
}

Items = {
  { Name = "study_pennant", Description = "ITEM_STUDY_PENNANT", Tooltip = "ITEM_STUDY_PENNANT", IsVisible = true,
     IsActive = true, Cursor = "hand" },
}

-- The study's pennant: a cloth hanging from its top edge, stirred by slow
-- gusts and swung by a strong one when clicked.
Softbody =
{
   Image = "study/pennant.png",
   Type = "cloth",
   Clamping = "top",
   Width = 5,
   Height = 9,
   Mass = 1,
   SpringStrength = 6,
   SpringTension = { 0.9, 1.1 },
   Gravity = 0.4,
   Friction = 0.6,
   Forces =
   {
      { Type = "wind", Duration = { 1, 2.5 }, Delay = { 0.5, 2 }, Acceleration = { 0.04, 0.1 }, Smoothening = 0.3 },
   },
   ClickForces =
   {
      { Type = "wind", Duration = { 0.4, 0.6 }, Delay = { 1, 1 }, Acceleration = { 0.8, 1.0 }, Smoothening = 0.2 },
   },
   StartTime = { 1, 2 },
}
