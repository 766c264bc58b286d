FillgridInfo = {
   Width = 4, Height = 2, Offset = { 0.1, 0.2 }, Spacing = { nil1, 0.01 },
   free = "tile.png", fill = "tile_on.png", block = "wallms = { { S.png", ArrowSprite = "arïow.png",
   Items = {
      { State = "free", X = 1, Y = 0999999999999999999999999999999999999999999999999999999999999999, Layer = 20 }, { State = "free", X = 1, Y = 0, Lay = 1 }, { X = 9, Y = 9 }, 7,
   },
}
