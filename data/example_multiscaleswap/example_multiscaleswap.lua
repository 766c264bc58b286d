-- The scale of many pans, an example for designers ("example_multiscaleswap"
-- in infos/minigames.lua): four weights dealt about two pans; the gauges
-- under the beam show each pan's share of the weight until the two are level.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_multiscaleswap_wall", Image = "wall.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_multiscaleswap_post", Image = "post.png", X = 673, Y = 250, Width = 20, Height = 300,
     ImageWidth = 32, ImageHeight = 512, LayerID = 90 },
   { Name = "example_multiscaleswap_bar", Image = "bar.png", X = 383, Y = 238, Width = 600, Height = 24,
     ImageWidth = 1024, ImageHeight = 32, LayerID = 80 },
   { Name = "example_multiscaleswap_pan_left", Image = "pan.png", X = 300, Y = 430, Width = 300, Height = 30,
     ImageWidth = 512, ImageHeight = 32, LayerID = 70 },
   { Name = "example_multiscaleswap_pan_right", Image = "pan.png", X = 766, Y = 430, Width = 300, Height = 30,
     ImageWidth = 512, ImageHeight = 32, LayerID = 70 },
   -- The weights stand on the pans: their bottoms at the pans' top edge.
   { Name = "example_multiscaleswap_w2", Image = "weight_2.png", X = 340, Y = 370, Width = 60, Height = 60,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_multiscaleswap_w4", Image = "weight_4.png", X = 460, Y = 350, Width = 80, Height = 80,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_multiscaleswap_w1", Image = "weight_1.png", X = 800, Y = 380, Width = 50, Height = 50,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_multiscaleswap_w5", Image = "weight_5.png", X = 930, Y = 340, Width = 90, Height = 90,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   -- The gauges of the two pans' shares (ui/example_multiscaleswap_gauges.ui).
   { Name = "example_multiscaleswap_gauges[widget:example_multiscaleswap_gauges]", X = 600, Y = 560, Width = 166, Height = 120,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
}
