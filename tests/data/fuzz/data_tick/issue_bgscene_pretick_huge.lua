Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "garden_view[bgscene:fuzz]", X = 0, Y = 0, Width = 2732, Height = 768,
     ImageWidth = 2732, ImageHeight = 768, LayerID = 100 },
}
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
      { Type = "partsys", PartSys = "effects/fuzz.p2d", Pos = { 0, 0.25 }, Size = { 2, 0.4 },
        StartTime = 6, Sort = -1 },
      { Type = "bobdecal", SpriteImg = "garden/butterfly.png", Pos = { 0.62, 0.52 }, Size = { 0.046852, 0.083333 },
        Dir = { 0.4, 0.3 }, Sort = 1 },
      -- A flag fluttering on a pole at the meadow's edge (softbody/flag.lua).
      { Type = "decal", SpriteImg = "garden/pole.png", Pos = { 0.06, 0.36 }, Size = { 0.011713, 0.333333 },
        Sort = -2.2 },
      { Type = "softbody", Softbody = "softbody/fuzz.lua", Pos = { 0.0717, 0.37 }, Sort = -2.1 },
      -- A leaking gutter high on the old wall at the garden's far end: drops
      -- fall from its spout to the ground and splash (infos/vfx_drops.lua).
      { Type = "decal", SpriteImg = "garden/gutter.png", Pos = { 1.434846, 0.052083 }, Size = { 0.131772, 0.130208 },
        Sort = -1.6 },
      { Type = "VFXDrop", VFXName = "gutter", DropSprite = "garden/drop.png", SplashSprite = "garden/splash.png",
        DropPart = "effects/fuzz.p2d", SplashPart = "effects/fuzz.p2d",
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

Items = {
  { Name = "garden_view", IsVisible = true, DisableInteraction = true, Properties = "PreTick[2097152]" },
}

-- Seeds floating in the garden's air: born slowly over the element's
-- rectangle, they fade in and out over a long life and drift with the
-- room's breeze.
Part2D =
{
   {
      Image = "garden/seed.png",
      MaxC = 120,
      LockRect = 1,
      LockSize = 1,
      SizeFromMin = { 0.005, 0.005 },
      SizeFromMax = { 0.009, 0.009 },
      Lifespan = { 7, 10 },
      MinSpeed = { -0.006, -0.012 },
      MaxSpeed = { 0.006, 0.004 },
      GenRate = 0.09,
      Color =
      {
         { 1, 1, 1, 0 },
         { 1, 1, 0.95, 0.9 },
         { 1, 1, 0.95, 0.9 },
         { 1, 1, 1, 0 },
      },
      Forces =
      {
         { Type = "unienv", Factor = 1 },
      },
   },
}
System = { SrcWidth = 1366, SrcHeight = 768 }

-- The flag on the pole in the garden's view: pinned along its left edge,
-- it flutters in a steady breeze.
Softbody =
{
   Image = "garden/flag.png",
   Type = "paper",
   Clamping = "left",
   Width = 8,
   Height = 4,
   Mass = 1,
   SpringStrength = 5,
   Gravity = 0.3,
   Friction = 0.4,
   Forces =
   {
      { Type = "wind", Duration = { 1, 2 }, Delay = { 0.2, 0.8 }, Acceleration = { 0.05, 0.12 }, Smoothening = 0.3 },
      { Type = "wave", Amplitude = 0.004, HorzScale = 6, TimeScale = 1.5 },
   },
   StartTime = { 1, 2 },
}
