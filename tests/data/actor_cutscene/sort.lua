-- Four decals standing in a row. While their frames run, the first takes
-- the sort key 5 and the next two 3; the last is deleted by its second
-- frame.
Cutscene = { Actors = { "First", "Second", "Third", "Gone" } }

First = { Type = "decal", Frames = {
  { SetAnimation = "kit_dot.png", From = { 100, 100 }, To = { 100, 100 }, Duration = 10, SetSort = 5 },
} }
Second = { Type = "decal", Frames = {
  { SetAnimation = "kit_dot.png", From = { 300, 100 }, To = { 300, 100 }, Duration = 10, SetSort = 3 },
} }
Third = { Type = "decal", Frames = {
  { SetAnimation = "kit_dot.png", From = { 500, 100 }, To = { 500, 100 }, Duration = 10, SetSort = 3 },
} }
Gone = { Type = "decal", Frames = {
  { SetAnimation = "kit_dot.png", From = { 700, 100 } },
  { ToDelete = true },
} }
