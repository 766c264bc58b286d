-- A character that cannot talk by herself: her talking pose is an
-- animation of its own.
Character = { Animations = { "idle", "idle_talk" }, Idle = { "idle" } }
idle = { Layers = { { ElementID = "body", Frames = "anna_body.png" } } }
idle_talk = { Layers = { { ElementID = "body", Frames = "anna_talk.png" } } }
