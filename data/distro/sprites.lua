-- The sprites of the boot pages.
Sprites = {
    { Name = "company_logo", ImageFile = "distro/company_logo.png", SpriteC = 1, Force = true },
}
