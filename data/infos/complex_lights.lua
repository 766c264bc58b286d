-- Light puzzles that COMPLEX_LIGHT runs, one global table per puzzle (the
-- action's Var1 names it). The attic is dark; a light sits on each item
-- once its keyword is set (or, without one, while the item is visible),
-- and the darkness fades away once the shutter is open.
attic_lights = {
   LightImg = "effects/attic_hand_glow.png",
   KeywordDone = "attic_shutter_open",
   FadeOutTime = 1.0,
   Lights = {
      { Item = "attic_lantern", Keyword = "attic_lantern_lit", Image = "effects/attic_glow.png" },
      { Item = "attic_candle", Keyword = "attic_candle_lit", Image = "effects/attic_glow.png" },
      { Item = "attic_mirror", Image = "effects/attic_glow_small.png" },
   },
}
