-- The background editor's fixture: a layout of four by three tiles, a
-- plain decal over a glowing one, a particle system, two waypoints and a
-- spline along the bottom. Written for an 800 x 600 screen.
BGScene =
{
   Info =
   {
      BackgroundImg = "",
      Min = { 0, 0 },
      Max = { 1, 0.75 },
      Width = 4,
      Height = 3,
      TileSize = { 0.25, 0.25 },
      OrigWidth = 800,
      OrigHeight = 600,
   },
   Background =
   {
      { Type = "glowdecal", SpriteImg = "bg/lamp.png", Pos = { 0.05, 0.05 }, Size = { 0.2, 0.2 }, Sort = 1 },
      { Type = "decal", SpriteImg = "bg/rock.png", Pos = { 0.1, 0.1 }, Size = { 0.1, 0.1 }, Sort = 2 },
      { Type = "partsys", Pos = { 0.6, 0.1 }, Size = { 0.1, 0.1 }, StartTime = 1, Sort = -1 },
   },
   Paths =
   {
      { ID = 1, Nodes = { { 0.1, 0.6 }, { 0.5, 0.62 }, { 0.9, 0.6 } } },
   },
   BackgroundTiles =
   {
      { Img = "bg/sky.png" }, { Img = "bg/sky.png" }, { Img = "bg/sky.png" }, { Img = "bg/sky.png" },
      { Img = "bg/grass.png", x = 0, y = 1 }, { Img = "bg/grass.png", x = 1, y = 1 },
      { Img = "bg/grass.png", x = 2, y = 1 }, { Img = "bg/grass.png", x = 3, y = 1 },
      { Img = "bg/grass.png", x = 0, y = 2 }, { Img = "bg/grass.png", x = 1, y = 2 },
      { Img = "bg/grass.png", x = 2, y = 2 }, { Img = "bg/grass.png", x = 3, y = 2 },
   },
   Waypoints =
   {
      { Pos = { 0.5, 0.4 }, ID = 1 },
      { Pos = { 0.8, 0.4 }, ID = 2 },
   },
}
