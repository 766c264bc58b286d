-- One decal walking from the origin to the middle of a 1366 by 768 screen
-- at half a screen a second.
Cutscene = { Music = "theme", Waypoints = "hall", NextCutscene = "after", Actors = { "Mover" } }

Mover = {
  Type = "decal",
  FromData = "not used",
  Frames = {
    { SetAnimation = "kit_dot.png", To = { 683, 384 }, MoveSpeed = 0.5 },
  },
}
