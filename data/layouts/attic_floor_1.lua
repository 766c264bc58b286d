-- The attic's floorboards (minigame "attic_floor"): a row of six loose
-- boards between two rows of nailed ones. A board chosen to start on is
-- polished, and the arrows beside it polish on along the row.
FillgridInfo =
{
   Width = 6,
   Height = 3,
   Offset = { 0.210102, 0.367188 },
   Spacing = { 0.002928, 0.005208 },
   free = "attic_floor/board_free.png",
   fill = "attic_floor/board_fill.png",
   block = "attic_floor/board_nailed.png",
   ArrowSprite = "attic_floor/arrow.png",
   Items =
   {
      { State = "block", X = 0, Y = 0, Layer = 20 },
      { State = "block", X = 1, Y = 0, Layer = 20 },
      { State = "block", X = 2, Y = 0, Layer = 20 },
      { State = "block", X = 3, Y = 0, Layer = 20 },
      { State = "block", X = 4, Y = 0, Layer = 20 },
      { State = "block", X = 5, Y = 0, Layer = 20 },
      { State = "free", X = 0, Y = 1, Layer = 20 },
      { State = "free", X = 1, Y = 1, Layer = 20 },
      { State = "free", X = 2, Y = 1, Layer = 20 },
      { State = "free", X = 3, Y = 1, Layer = 20 },
      { State = "free", X = 4, Y = 1, Layer = 20 },
      { State = "free", X = 5, Y = 1, Layer = 20 },
      { State = "block", X = 0, Y = 2, Layer = 20 },
      { State = "block", X = 1, Y = 2, Layer = 20 },
      { State = "block", X = 2, Y = 2, Layer = 20 },
      { State = "block", X = 3, Y = 2, Layer = 20 },
      { State = "block", X = 4, Y = 2, Layer = 20 },
      { State = "block", X = 5, Y = 2, Layer = 20 },
   },
}
