Items = { { Name = "Door", IsVisible = 1, Group = "a b|c", MetaData = "d", Description = 5 }, { Name = "door" }, nil, { Name = "x" }, y = 2 }
Room = { { Name = "Hall", EnterKeyword = "!a[b],c", Subgame = "" }, { Name = "Cellar", Subgame = "s" } }
Zoom = { { Name = "z", Scale = { 0, 1e9 } } }
ScrollLayers = { { Name = "s", Actions = { { Time = "x" }, 5 } } }
ItemList = { { Name = "L", Item = "coin", FromIdx = 2147483640, ToIdx = 2147483647 }, { Name = "L", Item = "gem", VariationC = 3 } }
ItemStates = { { Name = "s", Keywords = "a:b,c,,d:e:f", Children = "x" } }
Groups = { { Name = "g", Plural = "%PARAM% g" } }
InventoryGroups = { { Name = "i", WhiteList = ";;", BlackList = "a|b" } }
