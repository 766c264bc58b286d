-- The most objects, each with keys an hour apart, built in a loop.
VideoSettings = { NativeWidth = 800, NativeHeight = 600 }
VideoObjects = {}
for i = 1, 512 do
  VideoObjects[i] = { Type = "sprite", Name = "o" .. i, Vis = "sprite",
                      Timeline = { { Frame = 0, Pos = { 0.1, 0.1 } }, { Frame = 108000, Pos = { 0.9, 0.9 } } } }
end
