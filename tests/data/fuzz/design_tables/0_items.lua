0Items = { { Name = "brass_key", IsInventory = true, Group = "tools", MetaData = "metal", Connections = "a;b", Version = "ce.se", Chapter = "c1|c2", RoomTags = "x", Priority = 3, ConstrainTolerance = 0.1, IconType = "biped", Properties = "sync[on]" } }
Items = { { Name = "Door", IsVisible = 1, Group = "a b|c", MetaData = "d", Description = 5 }, { Name = "door" }, nil, { Name = "x" }, y = 2 }
