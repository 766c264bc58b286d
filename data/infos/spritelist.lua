-- What the loading screen preloads, one entry after the other.
Sprites = { "ui/sprites.lua" }
Skins = { "ui/skins.lua" }
Particles = { "sparkle", "dust" }
Masks = { LoadAll = true }
