Snow = {
  { Name = "garden_flurry", Intensity = 40, WindDirectionX = 0.3, WindDirectionY = 1.0, Speed = 0.2,
    Sprites = "effects/flake_small.png, effects/flake_big.png" },
}
