-- Odd values everywhere a character file has fields.
System = { Width = -3, Height = 1e12 }
Character = {
   IsBiped = 2, Pos = { "a", 1, 3 }, FadeIn = "x",
   AnimSets = { "Idle", 5, "Talk", "idle", {} },
   Animations = { "o1", "o2", "o3", "o4", false },
   Idle = { "o1", "nothing", 4 }, Talk = "o2",
}
o1 = { NextAnim = "o1", OnClickAnim = "o1", BipedAnim = 7,
       Layers = { { LipSync = true, WrapAnim = 0, Frames = { "a.png", 1, {}, { Anim = 3, Duration = "d" } } },
                  { ElementID = "", Frames = { } }, 9 } }
o2 = { NextAnim = "o3", Layers = { { LipSync = 1, Offset = { 1e30, -1e30 }, Frames = { "m0", "m1", "m2", "m3" } } } }
o3 = { BipedAnim = { "missing", 3 }, Layers = "none" }
o4 = 12
