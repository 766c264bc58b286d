-- A layered character: a body with a three-frame lip-sync mouth, a wave
-- whose hand holds its last frame, a talk animation, and a bow without
-- layers that a click on the idle animation switches to.
Character = {
   Pos = { 100, 50 },
   FadeIn = 0.5,
   ShouldShow = "met_anna",
   AnimSets = { "Idle", "Talk", "idle" },
   Animations = { "anna_idle", "anna_wave", "anna_talk", "anna_bow", "anna_lost", "anna_missing" },
   Idle = { "anna_idle", "anna_wave" },
   Talk = { "anna_talk" },
}

anna_idle = {
   OnClick = "anna_greets",
   OnClickAnim = "anna_bow",
   Layers = {
      { ElementID = "body", Frames = "anna_body.png" },
      { ElementID = "mouth", LipSync = true, Offset = { 8, 4 },
        Frames = { "anna_mouth0.png", "anna_mouth1.png", "anna_mouth2.png" } },
   },
}

-- The hand stops on its last frame; the arm runs four frames; the blink
-- has one and wraps.
anna_wave = {
   NextAnim = "anna_idle",
   TriggerEvent = "waved",
   Layers = {
      { ElementID = "hand", WrapAnim = false, Sort = 2,
        Frames = { "anna_hand0.png", { Anim = "anna_hand1.png", Duration = 0.2, Event = "wave", SFX = "whoosh" } } },
      { ElementID = "arm", Frames = { "anna_arm0.png", "anna_arm1.png", "anna_arm2.png", "anna_arm3.png" } },
      { ElementID = "blink", Frames = { "anna_blink.png" } },
   },
}

-- The talking body is a sprite set: it runs one cycle of its frames.
anna_talk = {
   Layers = {
      { ElementID = "body", Frames = "anna_talking" },
      { ElementID = "mouth", LipSync = true, Offset = { 8, 4 },
        Frames = { "anna_mouth0.png", "anna_mouth1.png", "anna_mouth2.png" } },
   },
}

anna_bow = { NextAnim = "anna_idle" }

-- Its follower does not exist.
anna_lost = { NextAnim = "nobody" }
