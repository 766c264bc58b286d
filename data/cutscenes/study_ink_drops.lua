-- Drops of ink over the change of room from the hall into the study
-- (infos/inkblot_transition.lua, "hall_to_study"): three drops splash in
-- and fade within two thirds of a second. Screen fractions.
VideoSettings = { AbsoluteRes = true }
VideoObjects = {
   { Type = "sprite", Name = "drop_left", ID = 0, Vis = "sprite", VisImage = "study/inkblot_round.png",
     Timeline = {
        { Frame = 0, Pos = { 0.22, 0.30 }, Scale = { 0.2, 0.2 }, Color = { 1, 1, 1, 0 }, Image = "study/inkblot_round.png" },
        { Frame = 6, Pos = { 0.22, 0.30 }, Scale = { 1.0, 1.0 }, Color = { 1, 1, 1, 1 }, Image = "study/inkblot_round.png" },
        { Frame = 20, Pos = { 0.22, 0.32 }, Scale = { 1.1, 1.1 }, Color = { 1, 1, 1, 0 }, Image = "study/inkblot_round.png" },
     } },
   { Type = "sprite", Name = "drop_middle", ID = 1, Vis = "sprite", VisImage = "study/inkblot_round.png",
     Timeline = {
        { Frame = 0, Pos = { 0.55, 0.18 }, Scale = { 0.2, 0.2 }, Color = { 1, 1, 1, 0 }, Image = "study/inkblot_round.png" },
        { Frame = 8, Pos = { 0.55, 0.18 }, Scale = { 0.8, 0.8 }, Color = { 1, 1, 1, 1 }, Image = "study/inkblot_round.png" },
        { Frame = 20, Pos = { 0.55, 0.20 }, Scale = { 0.9, 0.9 }, Color = { 1, 1, 1, 0 }, Image = "study/inkblot_round.png" },
     } },
   { Type = "sprite", Name = "drop_right", ID = 2, Vis = "sprite", VisImage = "study/inkblot_round.png",
     Timeline = {
        { Frame = 0, Pos = { 0.80, 0.62 }, Scale = { 0.2, 0.2 }, Color = { 1, 1, 1, 0 }, Image = "study/inkblot_round.png" },
        { Frame = 10, Pos = { 0.80, 0.62 }, Scale = { 1.2, 1.2 }, Color = { 1, 1, 1, 1 }, Image = "study/inkblot_round.png" },
        { Frame = 20, Pos = { 0.80, 0.64 }, Scale = { 1.3, 1.3 }, Color = { 1, 1, 1, 0 }, Image = "study/inkblot_round.png" },
     } },
}
