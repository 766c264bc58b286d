-- A particle cutscene of the most groups, each track of each with the most keys, built in a loop.
local keys = {}
for i = 1, 4096 do keys[i] = { Frame = i, Value = { 0.5, 0.5 } } end
local tracks = {}
for _, name in ipairs({ "Pos", "Size", "Lifespan", "PartSize", "Gravity", "Direction", "InitialForce", "DirRandom" }) do
  tracks[#tracks + 1] = { Name = name, Values = keys }
end
ParticleCutscene = { Settings = { NativeWidth = 800, NativeHeight = 600 }, Particles = {} }
for i = 1, 32 do ParticleCutscene.Particles[i] = { Name = "g" .. i, MaxC = 10, Timeline = tracks } end
