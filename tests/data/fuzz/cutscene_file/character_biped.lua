-- A biped character: its animation plays one of two skeletal animations,
-- its skeleton shifted by BasePos. No AnimSets: the Idle field is the set.
Character = {
   IsBiped = true,
   Pos = { 0, 0 },
   Animations = { "ben_idle" },
   Idle = { "ben_idle" },
}

ben_idle = { BipedAnim = { "ben_stand", "ben_stand" }, BasePos = { 136.6, 76.8 } }
