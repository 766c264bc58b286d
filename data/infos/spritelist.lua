-- What the loading screen preloads, one entry after the other.
Sprites = { "ui/sprites.lua" }
Skins = { "ui/skins.lua" }
-- The biped animation pak, then the vertex animation pak.
Bipeds = { LoadMegaPak = true }
Particles = { "sparkle", "dust" }
Masks = { LoadAll = true }
-- The soft bodies' settled states (precache/sbd_cache.lua).
SoftbodyCache = { LoadAll = true }
