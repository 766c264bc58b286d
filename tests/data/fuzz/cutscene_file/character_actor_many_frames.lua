-- A character and an actor cutscene of millions of frames, built in a loop.
local frames = {}
for i = 1, 200000 do frames[i] = "x.png" end
Character = { Animations = {}, Idle = { "a1" } }
for i = 1, 200 do
  Character.Animations[i] = "a" .. i
  _G["a" .. i] = { Layers = { { Frames = frames }, { Frames = frames } } }
end
local steps = {}
for i = 1, 200000 do steps[i] = { Anim = "a1", Duration = 1 } end
Cutscene = { Actors = {} }
for i = 1, 100 do Cutscene.Actors[i] = "actor" .. i; _G["actor" .. i] = { Type = "character", Frames = steps } end
