-- Wren, the gardener's girl, as the dialogs show her.
Character = {
   Animations = { "idle", "idle_talk" },
   Idle = { "idle" },
}

idle = { Layers = { { ElementID = "body", Frames = "character/wren.png" } } }
idle_talk = { Layers = { { ElementID = "body", Frames = "character/wren_talk.png" } } }
