6ItemList = { { Name = "search", Item = "coin", FromIdx = 1, ToIdx = 3 }, { Name = "search", Item = "tools", IsGroup = true } }
ItemList = { { Name = "L", Item = "coin", FromIdx = 2147483640, ToIdx = 2147483647 }, { Name = "L", Item = "gem", VariationC = 3 } }
Items = { { Name = "brass_key", IsInventory = true, Group = "tools", MetaData = "metal", Connections = "a;b", Version = "ce.se", Chapter = "c1|c2", RoomTags = "x", Priority = 3, ConstrainTolerance = 0.1, IconType = "biped", Properties = "sync[on]" } }
Items = { { Name = "Door", IsVisible = 1, Group = "a b|c", MetaData = "d", Description = 5 }, { Name = "door" }, nil, { Name = "x" }, y = 2 }
