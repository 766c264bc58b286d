TableTop = {
   Background = "cards/felt.png",
   Layers = { { Tiles = { { X = 4, Y = 0, Name = "card" }, { X = 30, Y = 12, Name = "card" }, { X = 60, Y = 20 },
                          { X = 255, Y = 255 }, { X = 300, Y = 1 } } },
              { Tiles = { { X = 31, Y = 13 } } } },
   Decos = { { Pos = { -1/0, 0.5 }, Image = "cards/flower.png" }, { Pos = { 0.25, 0/0 }, Layer = 4 } },
}
