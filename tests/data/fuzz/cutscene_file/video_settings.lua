VideoSettings = { NativeWidth = 0, NativeHeight = -5, AbsoluteRes = true, TotalMin = { 2, -1 },
                  TotalMax = { 0.5, 0.5 }, MaskMin = { -3, 0 }, MaskMax = { 7, 1e30 }, DisableMask = true }
VideoObjects = {
   { Type = "SPRITE", ID = 2147483647, Vis = "", Mask = true, UseSpline = 99,
     Timeline = { { Frame = 108000, Image = "" }, { Frame = -4 }, "junk" } },
   { Type = "sprite", ID = 0, Vis = "sprite", Timeline = { { Frame = 0, TriggerEvent = "e" } } },
   { Type = "sprite", ID = 0, Name = "same id" },
}
