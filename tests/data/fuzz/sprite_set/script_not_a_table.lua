Sprites = "leaf"
