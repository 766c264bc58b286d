-- A scene with a bit of everything the scene file holds: a grid of three
-- by two tiles (two turned), one element of each kind that needs no other
-- subsystem, two paths (one taking the next free ID) and three waypoints
-- (two taking the smallest free IDs).
BGScene =
{
   Info =
   {
      BackgroundImg = "",
      Min = { 0, 0 },
      Max = { 1, 1 },
      Width = 3,
      Height = 2,
      TileSize = { 0.5, 0.75 },
      OrigWidth = 1366,
      OrigHeight = 768,
   },
   Background =
   {
      { Type = "Decal", SpriteImg = "bg/rock.png", Pos = { 0.1, 0.6 }, Size = { 0.2, 0.25 }, Sort = 2 },
      { Type = "uvdecal", SpriteImg = "bg/water.png", Pos = { 0, 0.8 }, Size = { 1.5, 0.2 }, Dir = { 0.1, 0 },
        Sort = -1, Additive = 1, Alpha = 0.5 },
      { Type = "BOBDECAL", SpriteImg = "bg/bee.png", Pos = { 0.7, 0.4 }, Size = { 0.05, 0.05 }, Dir = { 1, 0 },
        Sort = 3 },
      { Type = "rotdecal", SpriteImg = "bg/wheel.png", Pos = { 1.2, 0.3 }, Size = { 0.1, 0.18 },
        Dir = { 0.5, 0.5 }, Sort = -2, Rotation = 45 },
      { Type = "glowdecal", SpriteImg = "bg/lamp.png", Pos = { 0.4, 0.1 }, Size = { 0.08, 0.1 }, Sort = 1 },
      { Type = "pandecal", SpriteImg = "bg/cloud.png", Pos = { 0.2, 0.05 }, Size = { 0.25, 0.15 },
        Dir = { 0.05, 0 }, Sort = -3 },
      { Type = "biped", Pos = { 0.5, 0.5 }, Sort = 0 },
      { Type = "vanim", Pos = { 0.8, 0.5 }, Sort = -1 },
      { Type = "partsys", Pos = { 0.3, 0.3 }, Size = { 0.2, 0.1 }, StartTime = 2, Sort = 4 },
   },
   Paths =
   {
      { ID = 4, Nodes = { { 0.1, 0.2 }, { 0.5, 0.25 }, { 0.9, 0.2 } } },
      { Nodes = { { 0, 0.9 }, { 1.4, 0.9 } } },
   },
   BackgroundTiles =
   {
      { Img = "bg/sky.png" }, { Img = "bg/sky.png", Rot = 2 }, { Img = "bg/sky.png" },
      { Img = "bg/grass.png", x = 0, y = 1 }, { Img = "bg/grass.png", x = 1, y = 1, Rot = 1 },
      { Img = "bg/grass.png", x = 2, y = 1 },
   },
   Waypoints =
   {
      { Pos = { 0.25, 0.5 }, ID = 2 },
      { Pos = { 0.5, 0.5 } },
      { Pos = { 0.75, 0.5 } },
   },
}
