-- The cursor table: pictures for drawing cursors as sprites (with the
-- clicking pixel's offset in the picture), and when to draw them so.
Cursors =
{
   { Name = "arrow", Image = "cursors/arrow.png", OffsetX = 0, OffsetY = 0 },
}

Settings =
{
   ForceCursors = false,
   PreferCursors = false,
}
