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
  -- The game's room and item transitions: the hint over an item and the trail
  -- between two hinted items, the hint on an item of several, the glint that
  -- shows a random item now and then, the sparks that follow a page to the journal.
  { Name = "vfx_hint", Type = "part", File = "effects/fx_hint.p2d", Duration = 2.0 },
  { Name = "vfx_hint_indirect", Type = "part", File = "effects/fx_hint.p2d", Duration = 1.5 },
  { Name = "vfx_glint", Type = "part", File = "effects/glow_sparks.p2d", Duration = 0.8 },
  { Name = "vfx_add_journal", Type = "part", File = "effects/fx_goinv2.p2d", Duration = -1 },
}
