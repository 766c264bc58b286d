-- A video of the most objects, each with the most keys, built in a loop.
local keys = {}
for i = 1, 4096 do keys[i] = { Frame = i, Pos = { 0.5, 0.5 }, Image = "a.png", TriggerEvent = "e" } end
VideoSettings = { NativeWidth = 800, NativeHeight = 600 }
VideoObjects = {}
for i = 1, 512 do VideoObjects[i] = { Type = "sprite", Name = "o" .. i, Vis = "sprite", Timeline = keys } end
