ParticleCutscene =
{
   Settings = { Looping = false, NativeWidth = 0, NativeHeight = 1e9 },
   Particles =
   {
      { MaxC = 1e12, Lifespan = { 0/0, -3 },
        Timeline = { { Name = "pos", Values = { { Frame = -5, Value = { 0/0, 1/0 } }, { Frame = 1e9 } } },
                     { Name = "Direction", Values = { { Frame = 3, Value = "up" } } },
                     "not a track" } },
      { MaxC = -1 },
      "not a group",
   },
}
