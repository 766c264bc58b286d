-- The garden's view: six columns and two rows of 512-pixel tiles (sky
-- above, meadow below), a glowing sun and clouds drifting behind
-- everything, two bushes on the meadow, seeds drifting on the garden's
-- breeze and a butterfly bobbing in front.
BGScene =
{
   Info =
   {
      BackgroundImg = "",
      Width = 6,
      Height = 2,
      TileSize = { 0.374817, 0.666667 },
      OrigWidth = 1366,
      OrigHeight = 768,
   },
   Background =
   {
      { Type = "glowdecal", SpriteImg = "garden/sun.png", Pos = { 0.42, 0.05 }, Size = { 0.093704, 0.166667 },
        Sort = -4 },
      { Type = "pandecal", SpriteImg = "garden/cloud.png", Pos = { 0.15, 0.06 }, Size = { 0.187408, 0.166667 },
        Dir = { 0.03, 0 }, Sort = -3 },
      { Type = "pandecal", SpriteImg = "garden/cloud.png", Pos = { 0.75, 0.2 }, Size = { 0.140556, 0.125 },
        Dir = { 0.018, 0 }, Sort = -3 },
      { Type = "pandecal", SpriteImg = "garden/cloud.png", Pos = { 1.45, 0.1 }, Size = { 0.187408, 0.166667 },
        Dir = { 0.025, 0 }, Sort = -3 },
      { Type = "decal", SpriteImg = "garden/bush.png", Pos = { 0.5, 0.62 }, Size = { 0.187408, 0.333333 },
        Sort = -2 },
      { Type = "decal", SpriteImg = "garden/bush.png", Pos = { 1.3, 0.66 }, Size = { 0.140556, 0.25 },
        Sort = -2 },
      { Type = "partsys", PartSys = "effects/garden_seeds.p2d", Pos = { 0, 0.25 }, Size = { 2, 0.4 },
        StartTime = 6, Sort = -1 },
      { Type = "bobdecal", SpriteImg = "garden/butterfly.png", Pos = { 0.62, 0.52 }, Size = { 0.046852, 0.083333 },
        Dir = { 0.4, 0.3 }, Sort = 1 },
      -- A flag fluttering on a pole at the meadow's edge (softbody/flag.lua).
      { Type = "decal", SpriteImg = "garden/pole.png", Pos = { 0.06, 0.36 }, Size = { 0.011713, 0.333333 },
        Sort = -2.2 },
      { Type = "softbody", Softbody = "softbody/flag.lua", Pos = { 0.0717, 0.37 }, Sort = -2.1 },
   },
   BackgroundTiles =
   {
      { Img = "garden/sky.png" }, { Img = "garden/sky.png" }, { Img = "garden/sky.png" },
      { Img = "garden/sky.png" }, { Img = "garden/sky.png" }, { Img = "garden/sky.png" },
      { Img = "garden/meadow.png" }, { Img = "garden/meadow.png" }, { Img = "garden/meadow.png" },
      { Img = "garden/meadow.png" }, { Img = "garden/meadow.png" }, { Img = "garden/meadow.png" },
   },
}
