-- The close-up of the study's wall cabinet: a board with a lever to turn
-- up, two tiles to put in the slots of their colours and a knob to slide to
-- its mark (the puzzle of data/puzzle/cabinet.lua, played over the board),
-- the drawer that opens once all is set, and the arrow back to the study.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "cabinet_bg", Image = "cabinet_bg.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "cabinet_board", Image = "board.png", X = 333, Y = 60, Width = 700, Height = 380,
     ImageWidth = 1024, ImageHeight = 512, LayerID = 90 },
   { Name = "cabinet_lever_mark", Image = "lever_mark.png", X = 467, Y = 96, Width = 32, Height = 32,
     ImageWidth = 32, ImageHeight = 32, LayerID = 80 },
   { Name = "cabinet_slot_sun", Image = "slot_sun.png", X = 615, Y = 202, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 80 },
   { Name = "cabinet_slot_moon", Image = "slot_moon.png", X = 755, Y = 202, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 80 },
   { Name = "cabinet_groove", Image = "groove.png", X = 563, Y = 372, Width = 340, Height = 16,
     ImageWidth = 512, ImageHeight = 16, LayerID = 80 },
   { Name = "cabinet_knob_goal", Image = "knob_goal.png", X = 835, Y = 332, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 80 },
   { Name = "cabinet_drawer", Image = "drawer.png", X = 483, Y = 456, Width = 400, Height = 190,
     ImageWidth = 512, ImageHeight = 256, LayerID = 50 },
   { Name = "cabinet_back", Image = "back.png", X = 40, Y = 480, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 40 },
   { Name = "cabinet_puzzle[puzzle:cabinet]", X = 333, Y = 60, Width = 700, Height = 380,
     ImageWidth = 1024, ImageHeight = 512, LayerID = 10 },
   -- A shelf of potions; a click opens it close up (swap puzzles).
   { Name = "cabinet_potions", Image = "potions.png", X = 60, Y = 80, Width = 150, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
   -- A timing dial on the cabinet's side; a click opens it close up
   -- ("cabinet_timer"), where a clip answers every click on the dial.
   { Name = "cabinet_timer", Image = "timer_plate.png", X = 60, Y = 240, Width = 150, Height = 110,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
}
