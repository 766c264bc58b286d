-- The grid of the gallery's tangram (tangram/gallery_tangram.lua): one
-- square, alike at every quarter turn, and a lattice of 80-pixel steps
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
         Pos = { 0.412152, 0.312500 },
         Displacements =
         {
            { x = 0.058565, y = 0.000000 },
            { x = 0.000000, y = 0.104167 },
         },
      },
   },
}
