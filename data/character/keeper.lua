-- The garden keeper as the dialogs show him: he stands, and talks with a
-- pose of his own (he has no talk set, so the dialog switches to
-- "idle_talk" while he speaks).
Character = {
   Animations = { "idle", "idle_talk" },
   Idle = { "idle" },
}

idle = { Layers = { { ElementID = "body", Frames = "character/keeper.png" } } }
idle_talk = { Layers = { { ElementID = "body", Frames = "character/keeper_talk.png" } } }
