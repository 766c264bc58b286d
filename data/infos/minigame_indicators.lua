-- Hot-and-cold gauges. The garden's glows from blue to red and beats faster
-- as the pointer nears the key hidden in the grass; once the key is found
-- (hidden) the gauge goes cold.
MinigameIndicators = {
  { Name = "key_glow", Target = "chest_inside_brass_key", SpriteSet = "glow_small, glow_big", MaxDistance = 0.3,
    NearPulseRate = 4.0, FarPulseRate = 1.0, FadeIn = true },
  { Name = "garden_key_gauge", ItemSet = "garden_key", SpriteSet = "hotcold_hot, hotcold_warm, hotcold_cold",
    MaxDistance = 0.5, NearPulseRate = 9.0, FarPulseRate = 2.0, FadeIn = true, VisibleOnly = true },
  { Name = "gallery_hotcold", ItemSet = "gallery_vase", SpriteSet = "hotcold_hot, hotcold_warm, hotcold_cold",
    MaxDistance = 0.5, NearPulseRate = 9.0, FarPulseRate = 2.0, FadeIn = true },
}
