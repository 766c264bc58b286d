-- The sprites the loading screen itself needs, read before it shows.
Sprites = {
    { Name = "loading_glow", ImageFile = "ui/glow.png", SpriteC = 1 },
}
