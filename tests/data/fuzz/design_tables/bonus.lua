$Soundtrack = { { Name = "theme", Cost = "gems[5],coins[2];gems[5]|x", Purchase = "bought_theme" }, { Name = "THEME" }, 3 }
Wallpapers = { { Name = "w01", Image4x3 = "a.png", Image16x9 = "b.png", Cost = "gems[99999999999]", Purchase = "b" } }
ConceptArt = { { Name = "c1", CustomInfo = "speed[2],loop", Cost = "[5],gems[x],gems[-3]" }, { Title = "nameless" } }
CutsceneList = { { Name = "intro" }, "skip", { Title = "dropped" }, { Name = "finale[2]", Unlock = "k1&k2" } }
MinigameReplay = { { Name = "lock", Room = "study", Cost = "coins[1]", Purchase = "got_lock" }, { Name = "LOCK" } }
