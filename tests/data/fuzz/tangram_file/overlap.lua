Tangram = {
  Grid = "tangram/grid.lua",
  Layout = {},
  Pieces = {
    { Pos = { 0.5, 0.5 }, Elements = { { Pos = { 0, 0 } } } },
    { Pos = { 0.5, 0.5 }, Elements = { { Pos = { 0, 0 } }, { Pos = { 0.05, 0 } } } },
  },
}
