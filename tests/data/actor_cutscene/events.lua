-- The waiter comes first in the file and waits for the opener's event,
-- named in other letters; then it rings the bell through the owner.
Cutscene = { Actors = { "Waiter", "Opener", 7, "Nobody" } }

Waiter = {
  Type = "Decal",
  Frames = {
    { DelayEvent = "Door_Open", SetAnimation = "kit_dot.png" },
    "not a frame",
    { CustomAction = "ring", CustomTarget = "bell" },
  },
}

Opener = {
  Type = "decal",
  Frames = {
    { SetAnimation = "kit_dot.png", From = { 10, 10 }, To = { 10, 100 }, Duration = 0.5, TriggerEvent = "DOOR_OPEN" },
  },
}
