-- An actor cutscene with one actor of each engine kind, using every frame
-- key: moves by speed and by duration, waits on time, events (in other
-- letters) and animations, sorting, mirroring, sounds and custom actions,
-- and a deletion.
Cutscene = { Music = "theme", Waypoints = "hall", NextCutscene = "next", Actors = { "Walker", "Figure", "Anna", "Spark" } }

Walker = {
  Type = "decal",
  FromData = "dot",
  Frames = {
    { SetAnimation = "dot.png", From = { 100, 200 }, To = { 683, 384 }, MoveSpeed = 0.5, SetSort = 4, Flip = true },
    { DelayTime = 0.2, To = 2, Duration = 0.3, TriggerEvent = "Walked", TriggerAudio = "whoosh" },
    { CustomAction = "wave", CustomTarget = "room", RoomAction = "x", TriggerVFX = "y" },
  },
}

Figure = {
  Type = "biped",
  Frames = {
    { SetAnimation = "scholar_idle" },
    { DelayAnimation = true, SetAnimation = "scholar_wave", SetSort = 2 },
    { DelayEvent = "WALKED", From = 0, To = { 10, 10 }, Duration = 0.1, CustomAction = "bow" },
  },
}

Anna = {
  Type = "character",
  Frames = {
    { SetAnimation = "a", To = { 1, 700 }, Duration = 0.4 },
    { DelayEvent = "walked", ToDelete = true, CustomAction = "gone", CustomTarget = "" },
  },
}

Spark = {
  Type = "DECAL",
  Frames = { { SetAnimation = "sparks", DelayAnimation = true }, { ToDelete = true } },
}
