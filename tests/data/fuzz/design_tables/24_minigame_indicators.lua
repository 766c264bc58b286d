HMinigameIndicators = {
  { Name = "key_glow", Target = "brass_key", SpriteSet = "glow_small, glow_big", MaxDistance = 0.3,
    NearPulseRate = 4.0, FarPulseRate = 1.0, FadeIn = true },
}
