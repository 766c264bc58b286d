-- The flag on the pole in the garden's view: pinned along its left edge,
-- it flutters in a steady breeze.
Softbody =
{
   Image = "garden/flag.png",
   Type = "paper",
   Clamping = "left",
   Width = 8,
   Height = 4,
   Mass = 1,
   SpringStrength = 5,
   Gravity = 0.3,
   Friction = 0.4,
   Forces =
   {
      { Type = "wind", Duration = { 1, 2 }, Delay = { 0.2, 0.8 }, Acceleration = { 0.05, 0.12 }, Smoothening = 0.3 },
      { Type = "wave", Amplitude = 0.004, HorzScale = 6, TimeScale = 1.5 },
   },
   StartTime = { 1, 2 },
}
