Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "garden_rope[rope:garden_rope]", X = 1436, Y = 470, Width = 256, Height = 8,
     ImageWidth = 256, ImageHeight = 8, LayerID = 60 },
}

Softbodies = {
  { Name = "garden_rope", Softbody = "softbody/fuzz.lua", Type = "rope",
     Params = "item1['garden_post_left'],item2['garden_post_right']" },
}

Items = {
  { Name = "garden_rope", IsVisible = true, DisableInteraction = true },
}

-- The garden's rope: one row of points pinned at both ends, sagging a
-- little and swaying in the breeze.
Softbody =
{
   Image = "garden/rope.png",
   Type = "rigid",
   Clamping = "flag_top",
   Width = 16,
   Height = 1,
   Mass = 1,
   SpringStrength = 8,
   SpringTension = { 0.95, 1.08 },
   Gravity = 0.5,
   Friction = 0.5,
   Forces =
   {
      { Type = "wind", Duration = { 1, 3 }, Delay = { 0.5, 1.5 }, Acceleration = { 0.02, 0.06 }, Smoothening = 0.4 },
      { Type = "wave", Amplitude = 0.002, HorzScale = 2, TimeScale = 0.5 },
   },
   StartTime = { 1, 2 },
}
