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
