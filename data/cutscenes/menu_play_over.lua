-- The play button under the pointer (ui/main_menu.ui): a warm light and a
-- bright rim over the button, and a spark that turns as it runs along it
-- to the gem, over and over. Screen fractions from the button's corner.
VideoSettings = { AbsoluteRes = true, Looping = true }
VideoObjects = {
   { Type = "sprite", Name = "light", ID = 0, Vis = "sprite", VisImage = "menu/play_light.png",
     Timeline = {
        { Frame = 0, Pos = { 0.1, 0.035 }, Scale = { 1.067, 0.844 }, Image = "menu/play_light.png" },
        { Frame = 24, Pos = { 0.1, 0.035 }, Scale = { 1.067, 0.844 }, Image = "menu/play_light.png" },
     } },
   { Type = "sprite", Name = "rim", ID = 1, Vis = "sprite", VisImage = "menu/play_rim.png",
     Timeline = {
        { Frame = 0, Pos = { 0.1, 0.035 }, Scale = { 1.067, 0.844 }, Image = "menu/play_rim.png" },
        { Frame = 24, Pos = { 0.1, 0.035 }, Scale = { 1.067, 0.844 }, Image = "menu/play_rim.png" },
     } },
   { Type = "sprite", Name = "gem", ID = 2, Vis = "sprite", VisImage = "menu/play_gem.png",
     Timeline = {
        { Frame = 0, Pos = { 0.183, 0.035 }, Scale = 0.75, Image = "menu/play_gem.png" },
        { Frame = 24, Pos = { 0.183, 0.035 }, Scale = 0.75, Image = "menu/play_gem.png" },
     } },
   { Type = "sprite", Name = "spark", ID = 3, Vis = "sprite", VisImage = "menu/play_spark.png",
     Timeline = {
        { Frame = 0, Pos = { 0.02, 0.035 }, Rotation = 0, Image = "menu/play_spark.png" },
        { Frame = 24, Pos = { 0.175, 0.035 }, Rotation = 216, Image = "menu/play_spark.png" },
     } },
}
