-- The garden's view: six columns and two rows of 512-pixel tiles (sky
-- above, meadow below), a glowing sun and clouds drifting behind
-- everything, two bushes on the meadow, seeds drifting on the garden's
-- breeze, a butterfly bobbing in front, and at the far end a leaking
-- gutter whose drops splash on the ground.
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
      -- A leaking gutter high on the old wall at the garden's far end: drops
      -- fall from its spout to the ground and splash (infos/vfx_drops.lua).
      { Type = "decal", SpriteImg = "garden/gutter.png", Pos = { 1.434846, 0.052083 }, Size = { 0.131772, 0.130208 },
        Sort = -1.6 },
      { Type = "VFXDrop", VFXName = "gutter", DropSprite = "garden/drop.png", SplashSprite = "garden/splash.png",
        DropPart = "effects/gutter_trail.p2d", SplashPart = "effects/gutter_splash.p2d",
        From = { 1.537335, 0.182292 }, To = { 1.537335, 0.729167 }, Acceleration = 1.2, Frequency = 0.7,
        RandomDelay = 0.3, WiggleZone = { 0.004, 0 }, Sort = -1.5 },
   },
   BackgroundTiles =
   {
      { Img = "garden/sky.png" }, { Img = "garden/sky.png" }, { Img = "garden/sky.png" },
      { Img = "garden/sky.png" }, { Img = "garden/sky.png" }, { Img = "garden/sky.png" },
      { Img = "garden/meadow.png" }, { Img = "garden/meadow.png" }, { Img = "garden/meadow.png" },
      { Img = "garden/meadow.png" }, { Img = "garden/meadow.png" }, { Img = "garden/meadow.png" },
   },
}
