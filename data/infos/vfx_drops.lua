-- The ready-made drops of the background editor's drops brush (key 7 in a
-- background scene's editor): the wheel picks one, three clicks place it.
VFXDropCollection =
{
   { VFXName = "gutter", DropSprite = "garden/drop.png", SplashSprite = "garden/splash.png",
     DropPart = "effects/gutter_trail.p2d", SplashPart = "effects/gutter_splash.p2d",
     From = { 0.5, 0.1 }, To = { 0.5, 0.7 }, Acceleration = 1.2, Frequency = 0.7, RandomDelay = 0.3,
     WiggleZone = { 0.004, 0 } },
   { VFXName = "drip", DropSprite = "garden/drop.png", SplashSprite = "garden/splash.png",
     From = { 0.5, 0.1 }, To = { 0.5, 0.5 }, Acceleration = 0.8, Frequency = 1.5 },
}
