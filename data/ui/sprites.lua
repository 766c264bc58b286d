-- The interface's named sprites.
Sprites = {
    { Name = "icon_close", ImageFile = "ui/icon_close.png", SpriteC = 1 },
    { Name = "icon_ok", ImageFile = "ui/icon_ok.png", SpriteC = 1 },
    { Name = "icon_star", ImageFile = "ui/icon_star.png", SpriteC = 1 },
    { Name = "icon_next", ImageFile = "ui/icon_next.png", SpriteC = 1 },
    { Name = "glow", ImageFile = "ui/glow.png", SpriteC = 1 },
}
