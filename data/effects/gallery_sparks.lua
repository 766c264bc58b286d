-- Sparks running round the gallery's frame (data/gallery/gallery.lua), over
-- and over: the head goes once round in three seconds.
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
      Progress = 3.000000,
      Lines =
      {
         { From = { 0.018302, 0.371094 }, To = { 0.018302, 0.227865 }, },
         { From = { 0.018302, 0.227865 }, To = { 0.098829, 0.227865 }, },
         { From = { 0.098829, 0.227865 }, To = { 0.098829, 0.371094 }, },
         { From = { 0.098829, 0.371094 }, To = { 0.018302, 0.371094 }, },
      },
   },
}
