-- The gallery's parade: the walking charm at the foot of the wall crosses
-- to the left in a second and comes back in another, then tells the room
-- it is done (infos/actions.lua, "gallery_parade_done"). Positions are
-- pixels of the 1366 by 768 screen.
Cutscene = { Actors = { "gallery_walker" } }

gallery_walker = {
  Type = "roomitem",
  Frames = {
    { To = { 1040, 596 }, Duration = 1.0 },
    { To = { 1240, 596 }, Duration = 1.0, TriggerEvent = "back" },
    { DelayEvent = "back", CustomAction = "gallery_parade_done", CustomTarget = "gallery" },
  },
}
