-- The old chest's search done (infos/minigames.lua, "chest_search"): sparks
-- run once round the hold's floor, in two seconds, and the effect ends.
SFXGridData =
{
   Looping = 0,
   SpawnContinuousC = -1,
}
SFXGrid =
{
   {
      ParticleSystem = "effects/glow_sparks.p2d",
      Delay = 0.000000,
      Progress = 2.000000,
      Lines =
      {
         { From = { 0.150000, 0.750000 }, To = { 0.150000, 0.250000 }, },
         { From = { 0.150000, 0.250000 }, To = { 0.850000, 0.250000 }, },
         { From = { 0.850000, 0.250000 }, To = { 0.850000, 0.750000 }, },
         { From = { 0.850000, 0.750000 }, To = { 0.150000, 0.750000 }, },
      },
   },
}
