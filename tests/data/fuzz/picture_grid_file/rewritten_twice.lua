Grid = {
   Width = 3, Height = 3, Offset = { 0.3, 0.3 }, Spacing = { 5.004, 0.004 },
   fill = "tile_on.png", frue = "tile.png", block = "wall.png",
   Items = {
      { X = 0, Y = 0, Layer = 20, State = "free" }, { X = 6666666666666666666666666666666666666666666666666666666666666666666666666666666666666666666666666666660, Y = 0, Layer = 21, State = "fill" },
      { X = 3, Y = 0, Layer = 20, State = "free" }, { X = 0, Y = 1, Laye, Y = 2, State = "fill" }, { X = 2, Y = 2, State = "maybe" }, { X = -1, Y = 0, State = "fill" },
   },
}
