-- A snow cutscene of two layers, far flakes and near ones, for the snow
-- editor's tests.
SnowVFX =
{
   Speed = 0.5,
   PreInit = true,
   WindDir = { 0.1, 0 },
   WindRand = 0.2,
   Layers =
   {
      { Max = 30, Texture = "flake.png", Distance = { 0.3, 0.6 } },
      { Max = 10, Texture = "flake.png", Distance = { 0.8, 1 } },
   },
}
