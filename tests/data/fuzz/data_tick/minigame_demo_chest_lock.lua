Info = { Width = 1366, Height = 768 }
Layers = {
   { Name = "chest_lock_plate", Image = "plate.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "chest_dial", Image = "digit_0.png", X = 619, Y = 150, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "dial1", Image = "empty.png", X = 363, Y = 420, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "dial2", Image = "empty.png", X = 533, Y = 420, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "dial3", Image = "empty.png", X = 703, Y = 420, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "dial4", Image = "empty.png", X = 873, Y = 420, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
}
Minigames = {
  { Name = "chest_lock", Type = "combi", Room = "Fuzz", ItemList = "chest_lock",
    CustomData = "chest_lock/combination.lua", UIType = "ui_generic", UIPanel = "chest_lock",
    Parameters = "digits[4],IsCombinationLock,InitialVariation[1]", Param1 = "tries", Value1 = 3,
    CompletedKeyword = "chest_unlocked", NextGame = "chest_search" },
}

ItemList = {
  { Name = "chest_lock", Item = "chest_dial",
     CustomData = "dial_base1|dial_base2|dial_base3|dial_base4|dial_base5|dial_base6|dial_base7|dial_base8|dial_base9" },
  { Name = "study_search", Item = "brass_key" },
  { Name = "study_search", Item = "coin", FromIdx = 1, ToIdx = 3, CustomData = "count" },
  { Name = "study_search", Item = "ink_pot", IsStatic = true },
}

CombiLockDisplay = {
  { Name = "chest_dial", BaseItem = "dial", BaseImage = "dial_base", EmptyImage = "dial_empty", ShowCurrent = true },
}

Items = {
  { Name = "chest_dial", IsVisible = true, IsActive = true, Cursor = "hand" },
  { Name = "old_locket", Description = "ITEM_OLD_LOCKET", IsInventory = true, IsVisible = true, IsActive = true },
}
