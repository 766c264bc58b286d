`-- Two puzzles: a dark attic whose lights come on by keyword or by the
-- item showing, and a cellar with a cursor of its own; a light that is no
-- table and keys of the wrong types.
attic_lights = {
   LightImg = "effects/attic_hand_glow.png", KeywordDone = "attic_shutter_open", FadeOutTime = 1.0,
   Lights = {
      { Item = "attic_lantern", Keyword = "attic_lantern_lit", Image = "effects/attic_glow.png" },
      { Item = "attic_mirror", Image = "effects/attic_glow_small.png" },
      "not a light",
      { Item = 7, Keyword = true },
   },
}
Cellar = { LightImg = "glow.png", LightCursor = "torch", PersistentCursor = true, ToggleLights = 1 }
cellar = { LightImg = "clash.png" }
Loose = { PersistentCursor = true, FadeOutTime = "slow", Lights = "none" }
