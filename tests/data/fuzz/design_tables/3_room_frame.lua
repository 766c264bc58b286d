3RoomFrame = { { Name = "wood", TopLeft = "tl", BorderX = 16 } }
