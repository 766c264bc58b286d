-- The attic, up a hatch from the garden's far end: a dark loft under the
-- roof. A lantern and a candle light up once they are lit, a mirror glows
-- from the start, and opening the shutter lets the daylight in; a torn
-- picture hangs on the wall, whole once its pieces are put right in its
-- close-up; dust drifts in the air; along the bottom of the screen a band
-- leads back down into the garden.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "attic_view", Image = "attic_bg.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "attic_shutter", Image = "shutter.png", X = 560, Y = 60, Width = 240, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 60 },
   { Name = "attic_lantern", Image = "lantern.png", X = 220, Y = 300, Width = 128, Height = 256,
     ImageWidth = 128, ImageHeight = 256, LayerID = 60 },
   { Name = "attic_candle", Image = "candle.png", X = 980, Y = 340, Width = 128, Height = 256,
     ImageWidth = 128, ImageHeight = 256, LayerID = 60 },
   { Name = "attic_torn_picture", Image = "torn_picture.png", X = 880, Y = 80, Width = 200, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 60 },
   { Name = "attic_mirror", Image = "mirror.png", X = 600, Y = 330, Width = 160, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 60 },
   -- A box of jigsaw pieces on the floor; a click opens it in its close-up.
   { Name = "attic_jigsaw_box", Image = "jigsaw_box.png", X = 400, Y = 440, Width = 160, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
   -- An unpainted sign leaning on the wall; a click opens it in its close-up.
   { Name = "attic_sign", Image = "sign.png", X = 40, Y = 250, Width = 160, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
   -- A wooden box with a sliding lid of tiles; a click opens it close up.
   { Name = "attic_slide_box", Image = "slide_box.png", X = 1130, Y = 430, Width = 150, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
   -- A box of dominoes on the floor; a click opens it in its close-up.
   { Name = "attic_dominoes", Image = "domino_box.png", X = 40, Y = 450, Width = 150, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
   -- A workbench under the eaves; a click opens it in its close-up.
   { Name = "attic_workbench", Image = "workbench.png", X = 1130, Y = 280, Width = 150, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
   -- A pile of old books; a click opens it in its close-up.
   { Name = "attic_books", Image = "books.png", X = 40, Y = 80, Width = 150, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
   -- A travelling trunk, locked by a keypad; a click opens the keypad close up.
   { Name = "attic_trunk", Image = "trunk.png", X = 760, Y = 540, Width = 170, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
   -- Dust drifting in the air up and to the left of the shutter, a particle
   -- cutscene ("cutscenes/attic_dust.lua") drawn over the room.
   { Name = "attic_dust[PartCutscene:attic_dust]", X = 390, Y = 150, Width = 130, Height = 160,
     ImageWidth = 130, ImageHeight = 160, LayerID = 58 },
   -- The play screen's bar covers the bottom 100 pixels: the band is taller.
   { Name = "attic_exit[clickzone:bottom]", X = 0, Y = 588, Width = 1366, Height = 180,
     ImageWidth = 1366, ImageHeight = 180, LayerID = 90 },
   -- An ink-covered pane of the dusty window (ink blot demo); a click opens
   -- it close up, where the ink is rubbed off the glass.
   { Name = "attic_pane", Image = "pane.png", X = 330, Y = 80, Width = 140, Height = 110,
     ImageWidth = 256, ImageHeight = 256, LayerID = 60 },
   -- The attic's old balance; a click opens it close up (attic scales).
   { Name = "attic_scales", Image = "scales.png", X = 960, Y = 600, Width = 150, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
   -- A clockmaker's board of three dials; a click opens it close up.
   { Name = "attic_clock_board", Image = "clock_board.png", X = 1130, Y = 100, Width = 150, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },

   -- Loose floorboards; a click opens them close up ("attic_floor"), where
   -- they are polished along in runs.
   { Name = "attic_floor", Image = "floorboards.png", X = 240, Y = 600, Width = 150, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
   -- A beam balance; a click opens it close up (swap puzzles).
   { Name = "attic_beam", Image = "beam.png", X = 790, Y = 420, Width = 150, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },

   -- A box of two puzzles; a click opens it close up ("attic_puzzles"), where
   -- a lever is turned up and two tiles put in their slots.
   { Name = "attic_puzzles", Image = "puzzle_box.png", X = 205, Y = 195, Width = 110, Height = 95,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },

   -- A board of pegs under two dark lamps; a click opens it close up
   -- ("attic_lamps"), where pegs on the right places light the lamps.
   { Name = "attic_lamps", Image = "lamp_board.png", X = 790, Y = 300, Width = 150, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
   -- A chest of gems; a click opens it close up ("attic_gems").
   { Name = "attic_gem_chest", Image = "gem_chest.png", X = 430, Y = 600, Width = 150, Height = 100,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
   -- An empty shelf; a click opens it close up ("attic_reverse"), where its
   -- things are put back.
   { Name = "attic_reverse_shelf", Image = "reverse_shelf.png", X = 595, Y = 600, Width = 150, Height = 100,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
   -- A tin star on the floor between the lantern and the mirror: a collectible.
   { Name = "attic_tin_star", Image = "tin_star.png", X = 440, Y = 340, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 60 },
}
