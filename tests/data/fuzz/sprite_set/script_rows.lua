Sprites = { { Name = "leaf" }, { Name = "ghost" }, { Image = "a.png" }, 7, { Name = 12 } }
