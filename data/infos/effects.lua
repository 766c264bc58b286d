Effects = {
  { Name = "found_sparkle", Type = "particles", File = "sparkle_gold", Duration = 1.0 },
  { Name = "found_sparkle", File = "sparkle_silver" },
  { Name = "found_sparkle", File = "sparkle_white", OffsetY = -10 },
  { Name = "lamp_glow", Type = "glow", File = "glow_warm", Items = "oil_lamp" },
  -- Sparks that play on and on over a plinth of the gallery.
  { Name = "gallery_glint", Type = "part", File = "effects/glow_sparks.p2d", Duration = -1 },
  -- Sparks over an area of the travel map that the player has not been to yet.
  { Name = "vfx_newarea", Type = "part", File = "effects/glow_sparks.p2d", Duration = -1 },
  -- The clockmaker's board: sparks over a hand that turns again when its round starts over.
  { Name = "attic_clocks_onresettimer", Type = "part", File = "effects/glow_sparks.p2d", Duration = 0.8 },
}
