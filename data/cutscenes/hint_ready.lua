-- The hint button's clip once its orbs are full again (ui/game_screen.ui,
-- "HintBtn_fx"): a glow swells over the button and fades, two thirds of a
-- second. Screen fractions from the widget's corner.
VideoSettings = { AbsoluteRes = true }
VideoObjects = {
   { Type = "sprite", Name = "glow", ID = 0, Vis = "sprite", VisImage = "ui/glow.png",
     Timeline = {
        { Frame = 0, Pos = { 0.025, 0.05 }, Scale = 0.5, Color = { 1, 1, 1, 0 }, Image = "ui/glow.png" },
        { Frame = 8, Pos = { 0.025, 0.05 }, Scale = 1.2, Color = { 1, 1, 1, 0.9 }, Image = "ui/glow.png" },
        { Frame = 20, Pos = { 0.025, 0.05 }, Scale = 1.4, Color = { 1, 1, 1, 0 }, Image = "ui/glow.png" },
     } },
}
