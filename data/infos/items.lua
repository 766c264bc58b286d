-- The demo's items: what each one is, where it goes and what it does.
Items =
{
   { Name = "brass_key", Description = "ITEM_BRASS_KEY", IsInventory = true, IsVisible = true, IsActive = true,
     Group = "tools", MetaData = "metal", Tooltip = "TIP_BRASS_KEY", HintID = "key", Priority = 3,
     Cursor = "hand", OnPickup = "SET_KEYWORD[has_key]" },
   { Name = "oil_lamp", Description = "ITEM_OIL_LAMP", IsInventory = true, IsVisible = true, IsActive = true,
     Group = "light", ShowFindMessage = true, IconOffsetX = 0.01, IconOffsetY = -0.02 },
   { Name = "study_door", Description = "ITEM_STUDY_DOOR", IsVisible = true, IsActive = true,
     State = "door_closed", Keyword_Done = "door_open", ConstrainTolerance = 0.5,
     Connections = "brass_key", RoomTags = "exit" },
   { Name = "coin", Description = "ITEM_COIN", IsInventory = true, IsVisible = true, IsActive = true,
     IsMultiItem = true, UseIndexedIcon = true, MaxQuantity = 3, Group = "coins", SparkleFX = "sparkle_small" },
   { Name = "old_chest", Description = "ITEM_OLD_CHEST", IsInventory = true, ContainerSize = 4, Group = "storage" },
   { Name = "ink_pot", Description = "ITEM_INK_POT", IsVisible = true, IsActive = true, Group = "study",
     Properties = "sync[on]" },
}
