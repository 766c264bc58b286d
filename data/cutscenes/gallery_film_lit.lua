-- The gallery's film under the pointer: the same round with a brighter
-- moon, without the chime.
VideoSettings = {
   NativeWidth = 1366, NativeHeight = 768,
   Looping = true,
   TotalMin = { 0.2416, 0.4167 }, TotalMax = { 0.3148, 0.5469 },
}
VideoObjects = {
   { Type = "sprite", Name = "moon", ID = 0, Vis = "sprite", VisImage = "gallery/film_moon_lit.png",
     Timeline = {
        { Frame = 0, Pos = { 0.2606, 0.4505 }, Image = "gallery/film_moon_lit.png" },
        { Frame = 20, Pos = { 0.2958, 0.4818 }, Image = "gallery/film_moon_lit.png" },
        { Frame = 40, Pos = { 0.2606, 0.5130 }, Image = "gallery/film_moon_lit.png" },
     } },
}
