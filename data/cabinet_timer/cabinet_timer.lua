-- The cabinet's timing dial, seen close up (infos/minigames.lua,
-- "cabinet_timer"): one dial whose hand turns, a mark over its top; the
-- dial is to be clicked while the hand points up. A clip answers each
-- click: a star that rises after a good one, a cloud that sinks after a
-- bad one (cutscenes/cabinet_timer_correct.lua, cabinet_timer_wrong.lua).
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "cabinet_timer_board", Image = "board.png", X = 383, Y = 80, Width = 600, Height = 440,
     ImageWidth = 1024, ImageHeight = 512, LayerID = 100 },
   { Name = "cabinet_timer_dial", Image = "dial.png", X = 583, Y = 200, Width = 200, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 60 },
   { Name = "cabinet_timer_mark", Image = "mark.png", X = 663, Y = 150, Width = 40, Height = 40,
     ImageWidth = 64, ImageHeight = 64, LayerID = 60 },
   { Name = "cabinet_timer_hand", Image = "hand.png", X = 583, Y = 200, Width = 200, Height = 200,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "cabinet_timer_correct[video:cabinet_timer_correct]", X = 843, Y = 200, Width = 100, Height = 100,
     ImageWidth = 100, ImageHeight = 100, LayerID = 40 },
   { Name = "cabinet_timer_wrong[video:cabinet_timer_wrong]", X = 423, Y = 200, Width = 100, Height = 100,
     ImageWidth = 100, ImageHeight = 100, LayerID = 40 },
}
