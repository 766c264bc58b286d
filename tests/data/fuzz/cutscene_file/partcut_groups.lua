ParticleCutscene =
{
   Settings =
   {
      Looping = true,
      NativeWidth = 1366,
      NativeHeight = 768,
   },
   Particles =
   {
      {
         Name = "sparks",
         MaxC = 60,
         Lifespan = { 0.4, 1.2 },
         UniformSize = false,
         SquareSize = true,
         IsAdditive = true,
         Rotating = true,
         Timeline =
         {
            { Name = "Pos", Type = 1, Values = { { Frame = 0, Value = { -0.2, 0.1 } }, { Frame = 45, Value = { 0.2, -0.1 } } } },
            { Name = "Texture", Type = 6, Values = { { Frame = 0, Value = "spark.png" }, { Frame = 20, Value = "dust.png" } } },
            { Name = "Size", Type = 1, Values = { { Frame = 0, Value = { 0.05, 0.05 } } } },
            { Name = "Lifespan", Type = 1, Values = { { Frame = 10, Value = { 0.5, 0.9 } } } },
            { Name = "ColorStart", Type = 3, Values = { { Frame = 0, Value = { 1, 0.8, 0.2, 1 } } } },
            { Name = "ColorMid", Type = 3, Values = { { Frame = 0, Value = { 1, 0.4, 0.1, 0.7 } } } },
            { Name = "ColorEnd", Type = 3, Values = { { Frame = 0, Value = { 0.5, 0, 0, 0 } } } },
            { Name = "PartSize", Type = 1, Values = { { Frame = 0, Value = { 1, 0.2 } } } },
            { Name = "Gravity", Type = 1, Values = { { Frame = 0, Value = { 0, 0.3 } } } },
            { Name = "Direction", Type = 0, Values = { { Frame = 0, Value = 0 }, { Frame = 30, Value = 90 } } },
            { Name = "InitialForce", Type = 0, Values = { { Frame = 0, Value = 0.4 } } },
            { Name = "DirRandom", Type = 0, Values = { { Frame = 0, Value = 25 } } },
         },
         Source = { Type = "burst_sphere" },
      },
      {
         Name = "ring",
         MaxC = 20,
         Lifespan = { 1, 0.5 },
         Timeline = {},
         Source = { Type = "Unit_Sphere" },
      },
      { Name = "lost", Source = { Type = "fountain" } },
   },
}
