-- A video cutscene with three objects for the video editor's tests: a door
-- keyed on three frames (the middle key knocks), a lamp keyed once and a
-- shadow with no keys at all.
VideoSettings = { NativeWidth = 1000, NativeHeight = 500 }
VideoObjects = {
   { Type = "sprite", Name = "door", ID = 0, Vis = "sprite", VisImage = "door.png", Size = { 0.2, 0.2 },
     Timeline = {
        { Frame = 0, Pos = { 0.3, 0.4 }, Image = "door.png" },
        { Frame = 6, Pos = { 0.4, 0.4 }, Image = "door.png", TriggerEvent = "knock" },
        { Frame = 12, Pos = { 0.5, 0.4 }, Image = "door.png" },
     } },
   { Type = "sprite", Name = "lamp", ID = 1, Vis = "sprite", VisImage = "lamp.png", Size = { 0.1, 0.1 },
     Timeline = { { Frame = 0, Pos = { 0.8, 0.2 }, Image = "lamp.png" } } },
   { Type = "sprite", Name = "shadow", ID = 2, Vis = "sprite", VisImage = "lamp.png", Pos = { 0.1, 0.8 },
     Size = { 0.1, 0.1 } },
}
