-- Dust motes drifting in the attic's stale air, up and to the left of the
-- shutter: a particle cutscene ("PartCutscene") of one group that fades
-- its motes in and out and slowly sweeps the way they drift. Positions are
-- screen fractions at the native size below, counted from the middle of
-- the screen. The motes blend as the room's pictures do (not added to the
-- light: over the dark attic the two differ by a few levels), so they draw
-- in the room's own batch.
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
         Name = "motes",
         MaxC = 40,
         Lifespan = { 2.0, 4.0 },
         UniformSize = true,
         SquareSize = true,
         IsAdditive = false,
         Rotating = false,
         Timeline =
         {
            { Name = "Pos", Values = { { Frame = 0, Value = { -0.17, -0.2 } } } },
            { Name = "Size", Values = { { Frame = 0, Value = { 0.08, 0.1 } } } },
            { Name = "Texture", Values = { { Frame = 0, Value = "effects/flake_big.png" } } },
            { Name = "PartSize", Values = { { Frame = 0, Value = { 0.7, 0.7 } } } },
            { Name = "Gravity", Values = { { Frame = 0, Value = { 0, -0.004 } } } },
            { Name = "ColorStart", Values = { { Frame = 0, Value = { 1, 0.95, 0.8, 0 } } } },
            { Name = "ColorMid", Values = { { Frame = 0, Value = { 1, 0.95, 0.8, 0.55 } } } },
            { Name = "ColorEnd", Values = { { Frame = 0, Value = { 1, 0.95, 0.8, 0 } } } },
            { Name = "Direction", Values = { { Frame = 0, Value = -40 }, { Frame = 240, Value = 40 } } },
            { Name = "DirRandom", Values = { { Frame = 0, Value = 60 } } },
            { Name = "InitialForce", Values = { { Frame = 0, Value = 0.015 } } },
         },
         Source = { Type = "sphere" },
      },
   },
}
