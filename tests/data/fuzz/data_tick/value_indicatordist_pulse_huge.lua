Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "garden_gauge[indicatordist:garden_key_gauge]", Image = "hotcold_cold.png", X = 40, Y = 40,
     Width = 64, Height = 64, ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
}

Items = {
  { Name = "garden_gauge", Description = "ITEM_GARDEN_GAUGE", IsVisible = true, DisableInteraction = true },
  { Name = "garden_key", Description = "ITEM_GARDEN_KEY", Tooltip = "ITEM_GARDEN_KEY", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "find_garden_key", Keyword_Hide = "garden_key_found" },
}

MinigameIndicators = {
  { Name = "garden_key_gauge", ItemSet = "garden_key", SpriteSet = "hotcold_hot, hotcold_warm, hotcold_cold",
    MaxDistance = 0.5, NearPulseRate = 1e10, FarPulseRate = 2.0, FadeIn = true, VisibleOnly = true },
}
