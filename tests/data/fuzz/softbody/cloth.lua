Softbody =
{
   Image = "cloth.png",
   Type = "cloth",
   Clamping = "top",
   Width = 5,
   Height = 9,
   SpringStrength = 6,
   SpringTension = { 0.9, 1.1 },
   Gravity = 0.4,
   Friction = 0.6,
   HasFloor = true,
   CanOverlap = false,
   Forces = { { Type = "wind", Duration = { 1, 2.5 }, Delay = { 0.5, 2 }, Acceleration = { 0.04, 0.1 }, Smoothening = 0.3 } },
   ClickForces = { { Type = "wind", Duration = { 0.4, 0.6 }, Acceleration = { 0.8, 1.0 } } },
   StartTime = { 1, 2 },
}
SoftbodyCache =
{
   Width = 1366,
   Height = 768,
   Entries =
   {
      { Name = "softbody/fuzz.lua",
        FixedData = { { x = 1, y = 1, LastPos = { 0.01, 0.02 }, Pos = { 0.02, 0.03 }, Speed = { 0.1, 0 } } },
        FixedForces = { "Force[0.050000],Progress[(0.300000;1.000000)]" } },
   },
}
