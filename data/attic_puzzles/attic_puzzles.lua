-- The attic's two physical puzzles, seen close up (infos/minigames.lua,
-- "attic_puzzles"): on the left board a lever to turn up
-- (puzzle/attic_lever.lua), on the right board a sun and a moon tile to put
-- in the slots of their colours (puzzle/attic_tiles.lua). The close-up ends
-- once both are set.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "attic_puzzles_bg", Image = "bg.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "attic_puzzles_board_left", Image = "board.png", X = 183, Y = 234, Width = 400, Height = 300,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   { Name = "attic_puzzles_board_right", Image = "board.png", X = 733, Y = 284, Width = 400, Height = 200,
     ImageWidth = 512, ImageHeight = 512, LayerID = 90 },
   { Name = "attic_puzzles_lever_mark", Image = "lever_mark.png", X = 367, Y = 270, Width = 32, Height = 32,
     ImageWidth = 32, ImageHeight = 32, LayerID = 80 },
   { Name = "attic_puzzles_slot_sun", Image = "slot_sun.png", X = 785, Y = 336, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 80 },
   { Name = "attic_puzzles_slot_moon", Image = "slot_moon.png", X = 985, Y = 336, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 80 },
   { Name = "attic_puzzles_lever[puzzle:attic_lever]", X = 183, Y = 234, Width = 400, Height = 300,
     ImageWidth = 512, ImageHeight = 512, LayerID = 10 },
   { Name = "attic_puzzles_tiles[puzzle:attic_tiles]", X = 733, Y = 284, Width = 400, Height = 200,
     ImageWidth = 512, ImageHeight = 256, LayerID = 10 },
}
