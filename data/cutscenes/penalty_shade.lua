-- The shade over a hidden-object scene while its click penalty runs
-- (infos/constants.lua, HO_MAX_MISCLICK_COUNT): the edges darken over the
-- scene's own black shade, once, for five seconds; its length is the
-- penalty's.
VideoSettings = {
   NativeWidth = 1366, NativeHeight = 768,
   Looping = false,
}
VideoObjects = {
   { Type = "sprite", Name = "shade", ID = 0, Vis = "sprite", VisImage = "cutscenes/penalty_shade.png",
     Timeline = {
        { Frame = 0, Pos = { 0.5, 0.5 }, Image = "cutscenes/penalty_shade.png" },
        { Frame = 150, Pos = { 0.5, 0.5 }, Image = "cutscenes/penalty_shade.png" },
     } },
}
