-- The trigger swap, an example for designers ("example_triggerswap"): the
-- levers turn the stones round their rings until each lies on its sign.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_triggerswap_lawn", Image = "lawn.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_triggerswap_mark_a", Image = "mark_moon.png", X = 345, Y = 145, Width = 150, Height = 150,
     ImageWidth = 256, ImageHeight = 256, LayerID = 90 },
   { Name = "example_triggerswap_mark_b", Image = "mark_moon.png", X = 345, Y = 405, Width = 150, Height = 150,
     ImageWidth = 256, ImageHeight = 256, LayerID = 90 },
   { Name = "example_triggerswap_mark_c", Image = "mark_sun.png", X = 608, Y = 275, Width = 150, Height = 150,
     ImageWidth = 256, ImageHeight = 256, LayerID = 90 },
   { Name = "example_triggerswap_mark_d", Image = "mark_star.png", X = 871, Y = 145, Width = 150, Height = 150,
     ImageWidth = 256, ImageHeight = 256, LayerID = 90 },
   { Name = "example_triggerswap_mark_e", Image = "mark_leaf.png", X = 871, Y = 405, Width = 150, Height = 150,
     ImageWidth = 256, ImageHeight = 256, LayerID = 90 },
   { Name = "example_triggerswap_moon_1", Image = "stone_moon.png", X = 365, Y = 165, Width = 110, Height = 110,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_triggerswap_moon_2", Image = "stone_moon.png", X = 365, Y = 425, Width = 110, Height = 110,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_triggerswap_sun", Image = "stone_sun.png", X = 628, Y = 295, Width = 110, Height = 110,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_triggerswap_star", Image = "stone_star.png", X = 891, Y = 165, Width = 110, Height = 110,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_triggerswap_leaf", Image = "stone_leaf.png", X = 891, Y = 425, Width = 110, Height = 110,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_triggerswap_lever_left", Image = "lever.png", X = 170, Y = 300, Width = 100, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },
   { Name = "example_triggerswap_lever_right", Image = "lever.png", X = 1096, Y = 300, Width = 100, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },
}
