VFXDropCollection = {
  { VFXName = "gutter", DropSprite = "drop.png", SplashSprite = "splash.png", SplashPart = "effects/drop.p2d",
    DropPart = "effects/drop.p2d", From = { 0.5, 0.1 }, To = { 0.5, 0.7 }, Acceleration = 1.5, Frequency = 0.3,
    RandomDelay = 0.2, WiggleZone = { 0.01, 0 } },
  { From = { 0.2, 0.2 }, To = { 0.2, 0.2 }, Acceleration = 0, Frequency = 0.05 },
}
