-- The tangram puzzles (the tangram minigame's CustomData names a row): the
-- stem of the tangram file under tangram/, the background scene, and per
-- grid base the overlay picture and the stem of the twelve colour pictures.
TangramData =
{
  -- The gallery's tray: seven pieces filling a block of squares.
  { Name = "gallery_tangram", File = "gallery_tangram" },
}
