8InventoryGroups = { { Name = "default", BlackList = "storybits" } }
InventoryGroups = { { Name = "i", WhiteList = ";;", BlackList = "a|b" } }
