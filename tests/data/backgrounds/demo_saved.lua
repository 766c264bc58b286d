BGScene =
{
   Info =
   {
      BackgroundImg = "",
      Min = { 0.000000, 0.000000 },
      Max = { 1.500000, 1.500000 },
      Width = 3,
      Height = 2,
      TileSize = { 0.500000, 0.750000 },
      OrigWidth = 1366,
      OrigHeight = 768,
   },
   Background =
   {
      {
         Type = "biped",
         Pos = { 0.500000, 0.500000 },
         Size = { 0.100000, 0.100000 },
         Dir = { 0.000000, 0.000000 },
         Sort = 0.000000,
         Rotation = 0.000000,
         Biped = "",
      },
      {
         Type = "glowdecal",
         Pos = { 0.400000, 0.100000 },
         Size = { 0.080000, 0.100000 },
         Dir = { 0.000000, 0.000000 },
         Sort = 1.000000,
         Rotation = 0.000000,
         SpriteImg = "bg/lamp.png",
         Additive = 0,
         Alpha = 1.000000,
      },
      {
         Type = "decal",
         Pos = { 0.100000, 0.600000 },
         Size = { 0.200000, 0.250000 },
         Dir = { 0.000000, 0.000000 },
         Sort = 2.000000,
         Rotation = 0.000000,
         SpriteImg = "bg/rock.png",
         Additive = 0,
         Alpha = 1.000000,
      },
      {
         Type = "bobdecal",
         Pos = { 0.700000, 0.400000 },
         Size = { 0.050000, 0.050000 },
         Dir = { 1.000000, 0.000000 },
         Sort = 3.000000,
         Rotation = 0.000000,
         SpriteImg = "bg/bee.png",
         Additive = 0,
         Alpha = 1.000000,
      },
      {
         Type = "partsys",
         Pos = { 0.300000, 0.300000 },
         Size = { 0.200000, 0.100000 },
         Dir = { 0.000000, 0.000000 },
         Sort = 4.000000,
         Rotation = 0.000000,
         PartSys = "",
         StartTime = 2.000000,
      },
      {
         Type = "pandecal",
         Pos = { 0.200000, 0.050000 },
         Size = { 0.250000, 0.150000 },
         Dir = { 0.050000, 0.000000 },
         Sort = -3.000000,
         Rotation = 0.000000,
         SpriteImg = "bg/cloud.png",
         Additive = 0,
         Alpha = 1.000000,
      },
      {
         Type = "rotdecal",
         Pos = { 1.200000, 0.300000 },
         Size = { 0.100000, 0.180000 },
         Dir = { 0.500000, 0.500000 },
         Sort = -2.000000,
         Rotation = 45.000000,
         SpriteImg = "bg/wheel.png",
         Additive = 0,
         Alpha = 1.000000,
      },
      {
         Type = "uvdecal",
         Pos = { 0.000000, 0.800000 },
         Size = { 1.500000, 0.200000 },
         Dir = { 0.100000, 0.000000 },
         Sort = -1.000000,
         Rotation = 0.000000,
         SpriteImg = "bg/water.png",
         Additive = 1,
         Alpha = 0.500000,
      },
      {
         Type = "vanim",
         Pos = { 0.800000, 0.500000 },
         Size = { 0.100000, 0.100000 },
         Dir = { 0.000000, 0.000000 },
         Sort = -1.000000,
         Rotation = 0.000000,
         AnimName = "",
         Flipped = 0,
      },
   },
   Paths =
   {
      {
         ID = 1,
         Nodes =
         {
{ 0.000000, 0.900000 }, 
{ 1.400000, 0.900000 }, 
         },
      },
      {
         ID = 4,
         Nodes =
         {
{ 0.100000, 0.200000 }, 
{ 0.500000, 0.250000 }, 
{ 0.900000, 0.200000 }, 
         },
      },
   },
   BackgroundTiles =
   {
      {
         Img = "bg/sky.png",
         x = 0,
         y = 0,
         Rot = 0,
      },
      {
         Img = "bg/sky.png",
         x = 1,
         y = 0,
         Rot = 2,
      },
      {
         Img = "bg/sky.png",
         x = 2,
         y = 0,
         Rot = 0,
      },
      {
         Img = "bg/grass.png",
         x = 0,
         y = 1,
         Rot = 0,
      },
      {
         Img = "bg/grass.png",
         x = 1,
         y = 1,
         Rot = 1,
      },
      {
         Img = "bg/grass.png",
         x = 2,
         y = 1,
         Rot = 0,
      },
   },
   Waypoints =
   {
      {
         Pos = { 0.500000, 0.500000 },
         ID = 1,
      },
      {
         Pos = { 0.250000, 0.500000 },
         ID = 2,
      },
      {
         Pos = { 0.750000, 0.500000 },
         ID = 3,
      },
   },
}
