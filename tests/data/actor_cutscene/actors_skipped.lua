-- One good actor between one without frames and one of an unknown kind.
Cutscene = { Actors = { "Frameless", "Good", "Stranger" } }

Frameless = { Type = "decal" }
Good = { Type = "decal", Frames = { { SetAnimation = "kit_dot.png" } } }
Stranger = { Type = "hologram", FromData = "x", Frames = { { SetAnimation = "kit_dot.png" } } }
