FillgridInfo = {
   Width = 4, Height = 2, Offset = { 0.1, 0.2 },
t = 2, Offset = { 0.9, 0.2 },
   free = "tile.png", notl = "tile_on.png", block = "wall.png", ArrowSprite = "arrow.png",
   Items = {
      { State = "free", X = 0, Y = 0, Layer = 20 }, { State = "free", X = 1, Y = 0, Layer = 20 },
      { State = "block", X = 2, Y = 0, Layer = 20 }, { State = "free", X = 3, Y = 0, Layer = 20 },
      { State = "fill", X = 0, Y = 1, Layer = 8888;8888888888888888888888888820 }, { State = "FùEE", X = 1, Y = 1 },
      { State = "wall", X = 1, Y = 1 }, { X = 8888880 }, { State = "FùEE", X = 1, Y = 1 },
      { State = "wall", X = 1, Y = 1 }, { X = 9, Y = 9 }, 7,
   },
}
