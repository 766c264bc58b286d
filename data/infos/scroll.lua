-- Drifting layers: a tiled picture, its speed in screen fractions per
-- second, and optionally a run time with room actions along the way and at
-- its end.
ScrollLayers =
{
   -- Clouds passing high over the garden, for as long as one stays there.
   { Name = "garden_clouds", Image = "garden/clouds.png", Speed = { 0.02, 0 } },
   -- Clouds drifting past the gallery's window.
   { Name = "gallery_clouds", Image = "garden/clouds.png", Speed = { 0.03, 0 } },
}
