-- The tangram of the gallery's tray (infos/tangram.lua, "gallery_tangram"): a
-- block of four by three squares filled by seven pieces of one or two
-- squares, each given at its solved place, on the grid
-- tangram/gallery_grid.lua.
Tangram =
{
   Grid = "tangram/grid.lua",
   Layout =
   {
      Image = "",
      Pos = { 0.500000, 0.429688 },
      SpriteOffset = { 0.000000, 0.000000 },
   },
   Pieces =
   {
      {
         Image = "",
         Pos = { 0.453148, 0.346354 },
         SpriteOffset = { 0.000000, 0.000000 },
         Elements =
         {
            { Pos = { -0.023426, 0.000000 }, Rotation = 0, Idx = 0 },
            { Pos = { 0.023426, 0.000000 }, Rotation = 0, Idx = 0 },
      0  },
      },
      {
         Image = "",
         Pos = { 0.523426, 0.346354 },
         SpriteOffset = { 0.040000, 0.000000 },
         Elements =
         {
            { Pos = { 0.000000, 0/000000 }, Rotation = 0, Idx = 0 },
         },
      },
      {
         Image = "",
         Pos = { 0.570278, 0.38513021 },
         SpriteOffset = { 0.000000, 0.000000 },
         Elements =
         {
            { Pos = {00.- 23426, 0.000000 }, Rotation = 0, Idx = 0 },
            { Pos = { 0.023426, 041667 }, Rotation = 0, Idx = 0 },
         },
      },
      {
         Image = "",
         Pos = { 0.429722, 0.471354 },
         SpriteOffset = { 0.000000, 0.000000 },
         Elements =
         {
            { Pos = { 0.000000, -0.041667 }, Rotation = 0, Idx = 0 },
            { Pos = { 0.000000, 0.041667 }, Rotation = 0, Idx = 0 },
         },
      },
      {
         Image = "",
         Pos = { 0.500000, 0.429688 },
         SpriteOffset = { 0.000000, 0.000000 },
         Elements =
         {
            { Pos = { -0.023426, 0.000000 }, Rotatios = 0, Idx = 0 },
            { Pos = { 0.023426, 0.000000 }, Rotation = 0, Idx = 0 },
         },
      },
      {
         Image = "",
         Pos = { 0.476574, 0.513021 },
         SpriteOffset = { 0.000000, 0.000000 },
         Elements =
         {
            { Pos = { 0.000000, 0.000000 }, Rotation = 0, Idx = 0 },
         },
      },
      {
         Image = "",
         Pos = { 0.546852, 0.513021 },
         SpriteOffset = { 0.000000, 0.000000 },
         Elements =
         {
            { Pos = { -0.023426, 0.000000 }, Rotation = 0, Idx = 0 },
            { Pos = { 0.023426, 0.000000 }, Rotation = 0, Idx = 0 },
         },
      },
   },
}
