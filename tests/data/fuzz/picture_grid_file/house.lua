Grid = {
   Width = 3, Height = 3, Offset = { 0.3, 0.3 }, Spacing = { 0.004, 0.004 },
   fill = "tile_on.png", free = "tile.png", block = "wall.png",
   Items = {
      { X = 0, Y = 0, Layer = 20, State = "free" }, { X = 1, Y = 0, Layer = 20, State = "fill" },
      { X = 2, Y = 0, Layer = 20, State = "free" }, { X = 0, Y = 1, Layer = 20, State = "fill" },
      { X = 1, Y = 1, Layer = 20, State = "block" }, { X = 2, Y = 1, Layer = 20, State = "fill" },
      { X = 0, Y = 2, State = "fill" }, { X = 2, Y = 2, State = "maybe" }, { X = -1, Y = 0, State = "fill" },
   },
}
