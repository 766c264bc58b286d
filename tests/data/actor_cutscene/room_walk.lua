-- The room item "lever" walks to the middle of the screen and drops; then
-- a cue runs the room's action list "wave".
Cutscene = { Actors = { "lever" } }

lever = {
  Type = "roomitem",
  Frames = {
    { To = { 683, 384 }, Duration = 0.5, SetAnimation = "lever_down" },
    { CustomAction = "wave", CustomTarget = "study" },
  },
}
