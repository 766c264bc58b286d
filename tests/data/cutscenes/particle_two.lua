-- Two particle groups, each keyed at frame 0, for the particle cutscene
-- editor's tests: "sparks" up left and "embers" up right of the middle,
-- both well above the frame timeline along the bottom of the screen.
ParticleCutscene =
{
   Settings = { Looping = true, NativeWidth = 1000, NativeHeight = 500 },
   Particles =
   {
      {
         Name = "sparks", MaxC = 50, Lifespan = { 0.5, 1 },
         Timeline =
         {
            { Name = "Pos", Values = { { Frame = 0, Value = { -0.25, -0.2 } } } },
            { Name = "Size", Values = { { Frame = 0, Value = { 0.05, 0.05 } } } },
         },
         Source = { Type = "sphere" },
      },
      {
         Name = "embers", MaxC = 20, Lifespan = { 1, 2 }, IsAdditive = true,
         Timeline =
         {
            { Name = "Pos", Values = { { Frame = 0, Value = { 0.25, -0.2 } } } },
            { Name = "Size", Values = { { Frame = 0, Value = { 0.05, 0.05 } } } },
         },
         Source = { Type = "burst_sphere" },
      },
   },
}
