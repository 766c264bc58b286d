TableTop = {
   Width = 1000000000, Height = -4, Background = 12,
   Layers = { { LayerID = -7, Tiles = { { X = 1, Y = 1 }, { X = 2, Y = 2 }, "junk", { X = "a", Name = { } } } }, 7,
              { LayerID = 2147483647, Tiles = 3 }, { Tiles = { { X = -2147483648, Y = 2147483647 } } } },
   Decos = { { Rotation = 7, Layer = "high" }, { Pos = { 1 } }, { Pos = { 0/0, 1/0 }, Rotation = -1 } },
}
Transient = { { Image = "cards/flower.png", Pos = { 0.1, 0.1 } } }
