-- The first snow over the garden: a few small flakes far off and fewer big
-- ones near, drifting a little to the left on a light, gusting wind, the
-- sky full of them from the first frame.
SnowVFX =
{
   Speed = 0.4,
   PreInit = true,
   WindDir = { -0.05, 0.02 },
   WindRand = 0.2,
   WindBaseForce = 0.054,
   Layers =
   {
      { Max = 40, Texture = "effects/flake_small.png", Distance = { 0.3, 0.6 } },
      { Max = 12, Texture = "effects/flake_big.png", Distance = { 0.7, 1.0 } },
   },
}
