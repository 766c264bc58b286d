Items = { { Name = "brass_key", IsInventory = true, Group = "tools", MetaData = "metal", Connections = "a;b", Version = "ce.se", Chapter = "c1|c2", RoomTags = "x", Priority = 3, ConstrainTolerance = 0.1, IconType = "biped", Properties = "sync[on]" } }
ItemStates = { { Name = "door_open", Image = "i", Rotation = 10, Duration = 0.75, IsCorrect = true, Keywords = "k:open", Children = "lid", ChildRotation = "lid[1]" } }
Room = { { Name = "study", File = "study/study", EnterKeyword = "visited[2]", Precache = "garden", RoomTags = "indoor,start" }, { Name = "attic", Subgame = "bonus" } }
RoomFrame = { { Name = "wood", TopLeft = "tl", BorderX = 16 } }
Zoom = { { Name = "desk", Scale = { 2, 2 }, HiddenItems = "a|b" }, { Name = "z2", ScaleX = 40 } }
ScrollLayers = { { Name = "clouds", Speed = { 0.02, 0 }, Actions = { { Time = 10, Actions = "A" }, { Time = 2, Actions = "B" } } } }
ItemList = { { Name = "search", Item = "coin", FromIdx = 1, ToIdx = 3 }, { Name = "search", Item = "tools", IsGroup = true } }
Groups = { { Name = "coins", Singular = "%PARAM% coin", Plural = "%PARAM% coins", Zero = "none" } }
InventoryGroups = { { Name = "default", BlackList = "storybits" } }
