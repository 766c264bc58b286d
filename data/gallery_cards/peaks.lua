-- The gallery's three peaks (infos/tripeaks.lua, "gallery_peaks"): the
-- tips of the peaks on layer 0, each lower row one layer up, so that
-- every card is covered by the two below it until they are played. The
-- game deals the values; the cells of the deck and the pile stay free.
-- The grid is the one 64 x 128 cards make on the screen.
TableTop =
{
   Width = 41,
   Height = 11,
   Layers =
   {
      {
         LayerID = 0,
         Tiles =
         {
            { X = 14, Y = 1, Name = "card", Value = 0 },
            { X = 20, Y = 1, Name = "card", Value = 0 },
            { X = 26, Y = 1, Name = "card", Value = 0 },
         },
      },
      {
         LayerID = 1,
         Tiles =
         {
            { X = 13, Y = 2, Name = "card", Value = 0 },
            { X = 15, Y = 2, Name = "card", Value = 0 },
            { X = 19, Y = 2, Name = "card", Value = 0 },
            { X = 21, Y = 2, Name = "card", Value = 0 },
            { X = 25, Y = 2, Name = "card", Value = 0 },
            { X = 27, Y = 2, Name = "card", Value = 0 },
         },
      },
      {
         LayerID = 2,
         Tiles =
         {
            { X = 12, Y = 3, Name = "card", Value = 0 },
            { X = 14, Y = 3, Name = "card", Value = 0 },
            { X = 16, Y = 3, Name = "card", Value = 0 },
            { X = 18, Y = 3, Name = "card", Value = 0 },
            { X = 20, Y = 3, Name = "card", Value = 0 },
            { X = 22, Y = 3, Name = "card", Value = 0 },
            { X = 24, Y = 3, Name = "card", Value = 0 },
            { X = 26, Y = 3, Name = "card", Value = 0 },
            { X = 28, Y = 3, Name = "card", Value = 0 },
         },
      },
      {
         LayerID = 3,
         Tiles =
         {
            { X = 11, Y = 4, Name = "card", Value = 0 },
            { X = 13, Y = 4, Name = "card", Value = 0 },
            { X = 15, Y = 4, Name = "card", Value = 0 },
            { X = 17, Y = 4, Name = "card", Value = 0 },
            { X = 19, Y = 4, Name = "card", Value = 0 },
            { X = 21, Y = 4, Name = "card", Value = 0 },
            { X = 23, Y = 4, Name = "card", Value = 0 },
            { X = 25, Y = 4, Name = "card", Value = 0 },
            { X = 27, Y = 4, Name = "card", Value = 0 },
            { X = 29, Y = 4, Name = "card", Value = 0 },
         },
      },
   },
}
