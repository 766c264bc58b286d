Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_hotcold[indicatordist:gallery_hotcold]", Image = "hotcold.png", X = 1220, Y = 196,
     Width = 64, Height = 64, ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
}

Items = {
  { Name = "gallery_hotcold", IsVisible = true, DisableInteraction = true },
}

MinigameIndicators = {
  { Name = "gallery_hotcold", ItemSet = "gallery_vase", SpriteSet = "hotcold_hot, hotcold_warm, hotcold_cold",
    MaxDistance = 0.5, NearPulseRate = 9.0, FarPulseRate = 2.0, FadeIn = true },
}
