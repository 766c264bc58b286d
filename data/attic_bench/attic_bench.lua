-- The attic's workbench, seen close up (infos/minigames.lua, "attic_bench"):
-- a can of oil on the left, a dry rag on the bench and a rusted hinge
-- screwed to a board at the right. Oil dropped on the rag makes an oily
-- rag (laid where the rag was); the oily rag dropped on the hinge frees
-- it, and a click on the freed hinge shows it done. The hinge's board is a
-- surface: what is made there lies on it until it is taken up.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "attic_bench_wall", Image = "wall.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "attic_bench_top", Image = "top.png", X = 200, Y = 400, Width = 966, Height = 260,
     ImageWidth = 1024, ImageHeight = 512, LayerID = 90 },
   { Name = "attic_bench_oil", Image = "oil.png", X = 80, Y = 150, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 50 },
   { Name = "attic_bench_rag", Image = "rag.png", X = 380, Y = 450, Width = 256, Height = 128,
     ImageWidth = 256, ImageHeight = 128, LayerID = 50 },
   { Name = "attic_bench_oily_rag", Image = "oily_rag.png", X = 380, Y = 450, Width = 256, Height = 128,
     ImageWidth = 256, ImageHeight = 128, LayerID = 49 },
   { Name = "attic_bench_hinge", Image = "hinge.png", X = 800, Y = 430, Width = 256, Height = 180,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "attic_bench_hinge_free", Image = "hinge_free.png", X = 800, Y = 430, Width = 256, Height = 180,
     ImageWidth = 256, ImageHeight = 256, LayerID = 49 },
}
