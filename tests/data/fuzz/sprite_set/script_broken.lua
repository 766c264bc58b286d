Sprites = { { Name = "leaf" },
