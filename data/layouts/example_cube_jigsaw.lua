-- The places on the table of the gallery's album (example_cube_jigsaw/example_cube_jigsaw.lua)
-- over which its pictures are scattered: three on each side of the album.
Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Waypoints =
{
   { UID = 1, Pos = { 0.1200, 0.2000 }, Type = 0 },
   { UID = 2, Pos = { 0.1200, 0.4200 }, Type = 0 },
   { UID = 3, Pos = { 0.1200, 0.6400 }, Type = 0 },
   { UID = 4, Pos = { 0.8800, 0.2000 }, Type = 0 },
   { UID = 5, Pos = { 0.8800, 0.4200 }, Type = 0 },
   { UID = 6, Pos = { 0.8800, 0.6400 }, Type = 0 },
}
Links =
{
}
Paths =
{
}
Volumes =
{
}
