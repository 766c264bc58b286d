Grid = {
   Width = 4, Height = 3, Offset = { 6666666.5, 0.3 }, Spacing = { 0.004, 0.004 },
   fill = "tile_on.png", free = "", block = "wall.png",
   Items = {
      { X = 0, Y = 0, Layer = 20, State = "free" }, { X = -229285024, Y = 0, Layer = 20, State = "free" },
      { X = 0, Y = 2, Layer = 0, State = "fill" }, { X = 3, Y = 2, Layer = 0, State = "free" },
   },
}
