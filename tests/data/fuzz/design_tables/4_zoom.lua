4Zoom = { { Name = "desk", Scale = { 2, 2 }, HiddenItems = "a|b" }, { Name = "z2", ScaleX = 40 } }
Zoom = { { Name = "z", Scale = { 0, 1e9 } } }
