-- The attic's floorboards, seen close up (infos/minigames.lua, "attic_floor"):
-- three rows of boards, the middle one loose (layouts/attic_floor_1.lua).
-- Polishing starts on a chosen board; an arrow beside the last polished
-- board polishes every loose board that way up to a nailed one or the edge.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "attic_floor_joists", Image = "joists.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
}
