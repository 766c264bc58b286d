Info = { Width = 1366, Height = 768 }
Layers = {
   { Name = "chest_inside_bg", Image = "chest_inside_bg.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "brass_key", Image = "brass_key.png", X = 300, Y = 300, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "ink_pot", Image = "ink_pot.png", X = 900, Y = 420, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
}
Minigames = {
  { Name = "chest_search", Type = "ho_normal", Room = "Fuzz", ItemList = "study_search", ItemC = 3,
    Rounds = 2, UIType = "ui_ho", UIPanel = "chest_search", Parameters = "UseText,FoundTransition['found_item_ui']",
    -- Done, sparks run round the chest's hold to a rising run of notes
    -- (effects/chest_search_glow.lua), and the locket found at its bottom
    -- is handed over through the reward popup into the inventory. The
    -- sparks end the first round too.
    EndDelayFX = "graphfx[chest_search_glow:chest_treasure]", RewardItem = "old_locket" },
}

ItemList = {
  { Name = "study_search", Item = "brass_key" },
  { Name = "study_search", Item = "coin", FromIdx = 1, ToIdx = 3, CustomData = "count" },
  { Name = "study_search", Item = "ink_pot", IsStatic = true },
}

Items = {
  { Name = "old_locket", Description = "ITEM_OLD_LOCKET", IsInventory = true, IsVisible = true, IsActive = true },
  { Name = "brass_key", Description = "ITEM_BRASS_KEY", IsInventory = true, IsVisible = true, IsActive = true,
     Group = "tools", MetaData = "metal", Tooltip = "TIP_BRASS_KEY", HintID = "key", Priority = 3,
     Cursor = "hand", OnPickup = "SET_KEYWORD[has_key]" },
  { Name = "coin", Description = "ITEM_COIN", IsInventory = true, IsVisible = false, IsActive = true,
     IsMultiItem = true, UseIndexedIcon = true, MaxQuantity = 3, Group = "coins", SparkleFX = "sparkle_small" },
  { Name = "ink_pot", Description = "ITEM_INK_POT", IsVisible = true, IsActive = true, Group = "study",
     Properties = "sync[on]" },
}
