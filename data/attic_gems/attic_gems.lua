-- The attic's gem chest, close up (infos/minigames.lua, "attic_gems"): a
-- velvet tray with three gems, each of which shatters where it lands on
-- the list.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "attic_gems_velvet", Image = "velvet.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "attic_gems_ruby", Image = "ruby.png", X = 320, Y = 280, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 50 },
   { Name = "attic_gems_emerald", Image = "emerald.png", X = 660, Y = 420, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 50 },
   { Name = "attic_gems_sapphire", Image = "sapphire.png", X = 1000, Y = 240, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 50 },
}
