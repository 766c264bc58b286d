-- The sprite swap, an example for designers ("example_spriteswap" in
-- infos/minigames.lua): a ring, a star and a box, each of its own colour; the
-- three stay where they stand, and two clicks exchange their colours until
-- each shows its own again (the colours are sprites of ui/sprites.lua).
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "example_spriteswap_cloth", Image = "cloth.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "example_spriteswap_ring_red", Image = "ring_red.png", X = 403, Y = 300, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_spriteswap_star_green", Image = "star_green.png", X = 603, Y = 300, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "example_spriteswap_box_blue", Image = "box_blue.png", X = 803, Y = 300, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
}
