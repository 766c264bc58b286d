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
      Pos = { 0.500000, 0.416667 },
      SpriteOffset = { 0.000000, 0.000000 },
   },
   Pieces =
   {
      {
         Image = "",
         Pos = { 0.441435, 0.312500 },
         SpriteOffset = { 0.000000, 0.000000 },
         Elements =
         {
            { Pos = { -0.029283, 0.000000 }, Rotation = 0, Idx = 0 },
            { Pos = { 0.029283, 0.000000 }, Rotation = 0, Idx = 0 },
         },
      },
      {
         Image = "",
         Pos = { 0.529283, 0.312500 },
         SpriteOffset = { 0.000000, 0.000000 },
         Elements =
         {
            { Pos = { 0.000000, 0.000000 }, Rotation = 0, Idx = 0 },
         },
      },
      {
         Image = "",
         Pos = { 0.587848, 0.364583 },
         SpriteOffset = { 0.000000, 0.000000 },
         Elements =
         {
            { Pos = { 0.000000, -0.052083 }, Rotation = 0, Idx = 0 },
            { Pos = { 0.000000, 0.052083 }, Rotation = 0, Idx = 0 },
         },
      },
      {
         Image = "",
         Pos = { 0.412152, 0.468750 },
         SpriteOffset = { 0.000000, 0.000000 },
         Elements =
         {
            { Pos = { 0.000000, -0.052083 }, Rotation = 0, Idx = 0 },
            { Pos = { 0.000000, 0.052083 }, Rotation = 0, Idx = 0 },
         },
      },
      {
         Image = "",
         Pos = { 0.500000, 0.416667 },
         SpriteOffset = { 0.000000, 0.000000 },
         Elements =
         {
            { Pos = { -0.029283, 0.000000 }, Rotation = 0, Idx = 0 },
            { Pos = { 0.029283, 0.000000 }, Rotation = 0, Idx = 0 },
         },
      },
      {
         Image = "",
         Pos = { 0.470717, 0.520833 },
         SpriteOffset = { 0.000000, 0.000000 },
         Elements =
         {
            { Pos = { 0.000000, 0.000000 }, Rotation = 0, Idx = 0 },
         },
      },
      {
         Image = "",
         Pos = { 0.558565, 0.520833 },
         SpriteOffset = { 0.000000, 0.000000 },
         Elements =
         {
            { Pos = { -0.029283, 0.000000 }, Rotation = 0, Idx = 0 },
            { Pos = { 0.029283, 0.000000 }, Rotation = 0, Idx = 0 },
         },
      },
   },
}
