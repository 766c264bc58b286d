-- The sinking scale, an example for designers ("example_movescaleswap"): four
-- weights dealt about two pans; the heavier pan sinks with its weights until
-- the two are level, the gauges under the beam showing each pan's share.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_movescaleswap_wall", Image = "wall.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_movescaleswap_post", Image = "post.png", X = 673, Y = 250, Width = 20, Height = 300,
     ImageWidth = 32, ImageHeight = 512, LayerID = 90 },
   { Name = "example_movescaleswap_bar", Image = "bar.png", X = 383, Y = 238, Width = 600, Height = 24,
     ImageWidth = 1024, ImageHeight = 32, LayerID = 80 },
   { Name = "example_movescaleswap_pan_left", Image = "pan.png", X = 300, Y = 430, Width = 300, Height = 30,
     ImageWidth = 512, ImageHeight = 32, LayerID = 70 },
   { Name = "example_movescaleswap_pan_right", Image = "pan.png", X = 766, Y = 430, Width = 300, Height = 30,
     ImageWidth = 512, ImageHeight = 32, LayerID = 70 },
   -- The weights stand on the pans: their bottoms at the pans' top edge.
   { Name = "example_movescaleswap_w2", Image = "weight_2.png", X = 340, Y = 370, Width = 60, Height = 60,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_movescaleswap_w4", Image = "weight_4.png", X = 460, Y = 350, Width = 80, Height = 80,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_movescaleswap_w1", Image = "weight_1.png", X = 800, Y = 380, Width = 50, Height = 50,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_movescaleswap_w5", Image = "weight_5.png", X = 930, Y = 340, Width = 90, Height = 90,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   -- The gauges of the two pans' shares (ui/example_movescaleswap_gauges.ui).
   { Name = "example_movescaleswap_gauges[widget:example_movescaleswap_gauges]", X = 600, Y = 560, Width = 166, Height = 120,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
}
