Tangram = {
  Grid = "tangram/grid.lua",
  Layout = { Image = "figure.png", Pos = { 0.5, 0.5 }, SpriteOffset = { 0.01, 0 } },
  Pieces = {
    { Image = "", Pos = { 0.45, 0.5 }, Elements = { { Pos = { -0.025, 0 }, Rotation = 0, Idx = 0 }, { Pos = { 0.025, 0 }, Rotation = 2, Idx = 1 } } },
    { Image = "figure.png", Pos = { 0.6, 0.5 }, SpriteOffset = { 0, 0.02 }, Elements = { { Pos = { 0, 0 }, Rotation = 5, Idx = 0 } } },
    { Pos = { 0.7, 0.7 }, Elements = { { Pos = { 0, 0 }, Idx = 9 } } },
    { Pos = { 0.1, 0.1 } },
  },
}
