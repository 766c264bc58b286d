-- Odd actor data: names that are no strings or name no table, actors
-- without frames or of unknown kinds, frames that are no tables, positions
-- of the wrong shape, and numbers far out of range or not numbers at all.
Cutscene = { Actors = { 5, "Missing", "Frameless", "Alien", "Odd", "Odd", { } }, Music = 3 }

Frameless = { Type = "decal", Frames = "none" }
Alien = { Type = 42, Frames = { { } } }
Odd = {
  Type = "decal",
  Frames = {
    7,
    { From = "there", To = { "x", 5, 9 }, MoveSpeed = 0 },
    { To = { 1e30, -1e30 }, MoveSpeed = 1e-30 },
    { To = { 5, 5 }, Duration = 0 / 0, MoveSpeed = 0 / 0, DelayTime = -1e30 },
    { To = { 2147483647, 2147483647 }, Duration = 1e38, SetSort = -2147483648 },
    { DelayTime = 1 / 0, Flip = 2, ToDelete = 0.5 },
    { DelayEvent = "never" },
  },
}
