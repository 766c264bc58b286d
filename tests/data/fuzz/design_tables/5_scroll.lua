5ScrollLayers = { { Name = "clouds", Speed = { 0.02, 0 }, Actions = { { Time = 10, Actions = "A" }, { Time = 2, Actions = "B" } } } }
ScrollLayers = { { Name = "s", Actions = { { Time = "x" }, 5 } } }
