-- A glowing outline traced around the study's fireplace, over and over:
-- the head runs round its stone frame in four seconds, leaving sparks.
SFXGridData =
{
   Looping = 1,
   SpawnContinuousC = -1,
}
SFXGrid =
{
   {
      ParticleSystem = "effects/glow_sparks.p2d",
      Delay = 0.000000,
      Progress = 4.000000,
      Lines =
      {
         { From = { 0.414348, 0.558594 }, To = { 0.414348, 0.320313 }, },
         { From = { 0.414348, 0.320313 }, To = { 0.537335, 0.320313 }, },
         { From = { 0.537335, 0.320313 }, To = { 0.537335, 0.558594 }, },
      },
   },
}
