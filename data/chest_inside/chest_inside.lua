-- The inside of the study's old chest, where the chest's hidden-object
-- scene (chest_search) is played: a dark wooden hold with what lies in it.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "chest_inside_bg", Image = "chest_inside_bg.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "chest_inside_brass_key", Image = "brass_key.png", X = 300, Y = 300, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "chest_inside_ink_pot", Image = "ink_pot.png", X = 900, Y = 420, Width = 96, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   -- A dry leaf among the chest's things: a decoy of its scene, never asked for.
   { Name = "chest_inside_dry_leaf", Image = "dry_leaf.png", X = 620, Y = 520, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 50 },
}
