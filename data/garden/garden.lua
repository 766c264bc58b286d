-- The garden, behind the study's second door: a view twice as wide as the
-- screen (a background scene: sky and meadow tiles, drifting clouds, a
-- butterfly, two bushes), clouds passing high over it, birds that settle on
-- the bushes and the meadow and fly off when the pointer comes near, a
-- signpost whose words light up under the pointer, a key hidden in the grass
-- with a hot-and-cold gauge for it, and, along the bottom of the screen, the
-- way back into the study.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "garden_view[bgscene:garden]", X = 0, Y = 0, Width = 2732, Height = 768,
     ImageWidth = 2732, ImageHeight = 768, LayerID = 100 },
   { Name = "garden_clouds[scroll:garden_clouds]", X = 0, Y = 8, Width = 2732, Height = 128,
     ImageWidth = 2732, ImageHeight = 128, LayerID = 95 },
   { Name = "garden_signpost", Image = "sign.png", X = 500, Y = 420, Width = 200, Height = 140,
     ImageWidth = 256, ImageHeight = 256, LayerID = 60 },
   { Name = "garden_sign[text:smallfont]", Image = "SIGN_GARDEN_POND", X = 510, Y = 440, Width = 180, Height = 100,
     ImageWidth = 180, ImageHeight = 100, LayerID = 55 },
   -- The play screen's bar covers the bottom 100 pixels: the band is taller,
   -- so that the part of it above the bar takes the clicks.
   { Name = "garden_exit[clickzone:bottom]", X = 0, Y = 588, Width = 1366, Height = 180,
     ImageWidth = 1366, ImageHeight = 180, LayerID = 90 },
   { Name = "garden_birds[animsprite:garden_birds]", X = 0, Y = 0, Width = 2732, Height = 768,
     ImageWidth = 2732, ImageHeight = 768, LayerID = 80 },
   -- A key hidden in the grass beside the first bush, and in the sky a
   -- gauge that glows hotter as the pointer comes near the key.
   { Name = "garden_key", Image = "key.png", X = 960, Y = 520, Width = 48, Height = 48,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
   { Name = "garden_gauge[indicatordist:garden_key_gauge]", Image = "hotcold_cold.png", X = 40, Y = 40,
     Width = 64, Height = 64, ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
   -- In the garden's right half, a rope hangs between two posts.
   { Name = "garden_post_left", Image = "post.png", X = 1420, Y = 350, Width = 32, Height = 250,
     ImageWidth = 32, ImageHeight = 256, LayerID = 55 },
   { Name = "garden_post_right", Image = "post.png", X = 1950, Y = 380, Width = 32, Height = 220,
     ImageWidth = 32, ImageHeight = 256, LayerID = 55 },
   { Name = "garden_rope[rope:garden_rope]", X = 1436, Y = 470, Width = 256, Height = 8,
     ImageWidth = 256, ImageHeight = 8, LayerID = 60 },
   -- Leaves blow across the garden on its breeze, red ones behind the
   -- signpost and posts, gold ones in front (infos/environment*.lua), and
   -- burn up on the bonfire right of the rope.
   { Name = "garden_leaves_back[environment:garden_leaves_back]", X = 0, Y = 0, Width = 2732, Height = 768,
     ImageWidth = 2732, ImageHeight = 768, LayerID = 70 },
   { Name = "garden_leaves_front[environment:garden_leaves_front]", X = 0, Y = 0, Width = 2732, Height = 768,
     ImageWidth = 2732, ImageHeight = 768, LayerID = 50 },
   -- The first snow of the year falls with the leaves (cutscenes/garden_snow.lua).
   { Name = "garden_snow[SnowVFX:garden_snow]", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 1366, ImageHeight = 768, LayerID = 48 },
   { Name = "garden_bonfire", Image = "bonfire.png", X = 2160, Y = 430, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 56 },
   -- At the garden's far end, a hatch in the old wall leads up into the attic.
   { Name = "garden_hatch", Image = "hatch.png", X = 2560, Y = 330, Width = 120, Height = 200,
     ImageWidth = 128, ImageHeight = 256, LayerID = 55 },
   -- Left of the signpost, a gate in the garden's wall, shut by its lamps'
   -- lock (gate_lock.lua); once solved, the gate stands open.
   { Name = "garden_gate", Image = "gate.png", X = 150, Y = 300, Width = 128, Height = 256,
     ImageWidth = 128, ImageHeight = 256, LayerID = 55 },
   { Name = "garden_gate_open", Image = "gate_open.png", X = 150, Y = 300, Width = 128, Height = 256,
     ImageWidth = 128, ImageHeight = 256, LayerID = 56 },
   -- Between the gate and the signpost, a scarecrow who talks.
   { Name = "garden_scarecrow", Image = "scarecrow.png", X = 320, Y = 300, Width = 128, Height = 256,
     ImageWidth = 128, ImageHeight = 256, LayerID = 55 },
   -- Stone dials; a click opens them close up (swap puzzles).
   { Name = "garden_dials", Image = "dials.png", X = 60, Y = 200, Width = 150, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
   -- The hedge maze and the sliding stones: a click opens each in its
   -- close-up ("garden_maze", "garden_slide"), played by arrow buttons.
   { Name = "garden_maze", Image = "maze_board.png", X = 240, Y = 200, Width = 150, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 57 },
   { Name = "garden_slide", Image = "slide_board.png", X = 240, Y = 340, Width = 150, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 57 },
}
