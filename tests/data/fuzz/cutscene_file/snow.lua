SnowVFX =
{
   Speed = 0.8,
   PreInit = true,
   WindDir = { 0.2, -0.05 },
   WindRand = 0.3,
   WindBaseForce = 0.1,
   Layers =
   {
      { Max = 40, Texture = "snow/flake.png", Distance = { 0.3, 0.6 } },
      { Max = 0, Texture = "snow/big.png", Distance = { 0.9, 0.4 } },
      { Max = 12, Distance = { 0.5, 1.0 } },
   },
}
