-- The cabinet's shelf of potions, seen close up (infos/minigames.lua,
-- "cabinet_potions"): three bottles over the labels of their places, laid
-- out here where they belong, and a flask beside them. The minigame deals
-- the bottles about; two clicks exchange two of them. A bottle clicked and
-- then the flask pours it: the flask shows up to three potions, the
-- heaviest at the bottom, and the drain below it empties the flask.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "cabinet_potions_shelf", Image = "shelf.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "cabinet_potions_label_red", Image = "label_red.png", X = 300, Y = 470, Width = 120, Height = 60,
     ImageWidth = 128, ImageHeight = 64, LayerID = 90 },
   { Name = "cabinet_potions_label_blue", Image = "label_blue.png", X = 500, Y = 470, Width = 120, Height = 60,
     ImageWidth = 128, ImageHeight = 64, LayerID = 90 },
   { Name = "cabinet_potions_label_green", Image = "label_green.png", X = 700, Y = 470, Width = 120, Height = 60,
     ImageWidth = 128, ImageHeight = 64, LayerID = 90 },
   { Name = "cabinet_potions_red", Image = "bottle_red.png", X = 310, Y = 260, Width = 100, Height = 200,
     ImageWidth = 128, ImageHeight = 256, LayerID = 50 },
   { Name = "cabinet_potions_blue", Image = "bottle_blue.png", X = 510, Y = 260, Width = 100, Height = 200,
     ImageWidth = 128, ImageHeight = 256, LayerID = 50 },
   { Name = "cabinet_potions_green", Image = "bottle_green.png", X = 710, Y = 260, Width = 100, Height = 200,
     ImageWidth = 128, ImageHeight = 256, LayerID = 50 },
   -- The flask; its three levels stand inside it, the first at the top.
   { Name = "cabinet_potions_flask", Image = "flask.png", X = 980, Y = 180, Width = 200, Height = 300,
     ImageWidth = 256, ImageHeight = 512, LayerID = 60 },
   { Name = "cabinet_potions_level1", Image = "layer_2.png", X = 1000, Y = 220, Width = 160, Height = 70,
     ImageWidth = 256, ImageHeight = 128, LayerID = 55 },
   { Name = "cabinet_potions_level2", Image = "layer_2.png", X = 1000, Y = 300, Width = 160, Height = 70,
     ImageWidth = 256, ImageHeight = 128, LayerID = 55 },
   { Name = "cabinet_potions_level3", Image = "layer_2.png", X = 1000, Y = 380, Width = 160, Height = 70,
     ImageWidth = 256, ImageHeight = 128, LayerID = 55 },
   { Name = "cabinet_potions_drain", Image = "drain.png", X = 1030, Y = 510, Width = 100, Height = 60,
     ImageWidth = 128, ImageHeight = 64, LayerID = 60 },
}
