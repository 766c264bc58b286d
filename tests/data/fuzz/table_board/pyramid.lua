TableTop =
{
   Width = 15,
   Height = 7,
   Background = "cards/felt.png",
   Layers =
   {
      {
         LayerID = 0,
         Tiles =
         {
            { X = 0, Y = 4, Name = "card", Value = 3, },
            { X = 2, Y = 4, Name = "card", Value = 17, },
            { X = 4, Y = 4, Name = "card", Value = 52, },
            { X = 6, Y = 4, Name = "card", Value = 1, },
            { X = 12, Y = 5, Name = "deck", Value = 0, },
         },
      },
      {
         LayerID = 1,
         Tiles =
         {
            { X = 1, Y = 3, Name = "card", Value = 8, },
            { X = 3, Y = 3, Name = "card", Value = 9, },
            { X = 5, Y = 3, Name = "card", Value = 10, },
         },
      },
      {
         LayerID = 2,
         Tiles =
         {
            { X = 2, Y = 2, Name = "card", Value = 30, },
            { X = 4, Y = 2, Name = "card", Value = 31, },
         },
      },
   },
   Decos =
   {
      { Pos = { 0.050000, 0.100000 }, Image = "cards/flower.png", Layer = 4, Rotation = 0, },
      { Pos = { 0.800000, 0.700000 }, Image = "cards/flower.png", Layer = 5, Rotation = 3, },
   },
}
