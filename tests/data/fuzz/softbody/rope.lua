Softbody =
{
   Image = "rope.png",
   Type = "rigid",
   Clamping = "flag_top",
   Width = 16,
   Height = 1,
   Tilt = 12,
   SpringStrength = 8,
   SpringTension = { 0.95, 1.08 },
   Gravity = 0.5,
   Friction = 0.5,
   Force = { Type = "wave", Amplitude = 0.002, HorzScale = 2, TimeScale = 0.5 },
   StartTime = { 0.5, 1 },
}
