-- The gallery's film (data/gallery/gallery.lua): inside the frame a moon
-- crosses to the far side, chiming as it gets there, comes back lower down
-- and starts again from the top. A little over a second, over and over.
VideoSettings = {
   NativeWidth = 1366, NativeHeight = 768,
   Looping = true,
   TotalMin = { 0.2416, 0.4167 }, TotalMax = { 0.3148, 0.5469 },
}
VideoObjects = {
   { Type = "sprite", Name = "moon", ID = 0, Vis = "sprite", VisImage = "gallery/film_moon.png",
     Timeline = {
        { Frame = 0, Pos = { 0.2606, 0.4505 }, Image = "gallery/film_moon.png" },
        { Frame = 20, Pos = { 0.2958, 0.4818 }, Image = "gallery/film_moon.png", TriggerSound = "film_chime" },
        { Frame = 40, Pos = { 0.2606, 0.5130 }, Image = "gallery/film_moon.png" },
     } },
}
