2Room = { { Name = "study", File = "study/study", EnterKeyword = "visited[2]", Precache = "garden", RoomTags = "indoor,start" }, { Name = "attic", Subgame = "bonus" } }
Room = { { Name = "Hall", EnterKeyword = "!a[b],c", Subgame = "" }, { Name = "Cellar", Subgame = "s" } }
