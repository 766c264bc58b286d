-- The grid of the gallery's tangram (tangram/gallery_tangram.lua): one
-- square, alike at every quarter turn, and a lattice of 64-pixel steps
-- for the tangram editor.
TangramGrid =
{
   RotationCount = 4,
   ElementBases =
   {
      { Image = "gallery_tangram/square.png", RotationCount = 1 },
   },
   Elements =
   {
      {
         ElementBase = 0,
         Rotation = 0,
         Pos = { 0.429722, 0.346354 },
         Displacements =
         {
            { x = 0.046852, y = 0.000000 },
            { x = 0.000000, y = 0.083333 },
         },
      },
   },
}
