Info = { Width = 1366, Height = 768 }
Layers = {
   { Name = "desk_cards_cloth", Image = "cloth.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
}
Minigames = {
  { Name = "desk_memory", Type = "col_memory", Room = "Fuzz", Layout = "desk_cards", ItemList = "desk_cards",
    ItemC = 3, UIType = "flexui[desk_cards]", UIPanel = "desk_cards", ItemAnim = "combo",
    Parameters = "CloseTime[0.8],EnableAnimation" },
}

ItemList = {
  { Name = "desk_cards", Item = "card_moon" },
  { Name = "desk_cards", Item = "card_sun" },
  { Name = "desk_cards", Item = "card_star" },
}

ComboItemAnims = {
  { Name = "desk_memory", ItemAnim = "fly_top[deal_in]" },
  { Name = "desk_memory", ItemAnim = "flipimage_h" },
}

FlexUI = {
  { Name = "desk_cards", Modules = "close,skip,progress,counter" },
}

FlyAnim = {
  { Name = "deal_in", Duration = 0.5, Delay = 0.1, PlayOnStart = true, PlayOnEnd = true, RotationCount = 1 },
}
