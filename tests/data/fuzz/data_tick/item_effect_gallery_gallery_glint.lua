Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_glint[effect:gallery_glint]", X = 860, Y = 330, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 40 },
}

Effects = {
  { Name = "gallery_glint", Type = "part", File = "effects/fuzz.p2d", Duration = -1 },
}

-- Sparks left behind by a grid set's head: short-lived, hardly moving,
-- fading from gold to nothing.
Part2D =
{
   {
      Image = "effects/spark.png",
      MaxC = 240,
      SizeFromMin = { 0.006, 0.006 },
      SizeFromMax = { 0.01, 0.01 },
      Lifespan = { 0.8, 1.4 },
      MinSpeed = { -0.002, -0.004 },
      MaxSpeed = { 0.002, 0.001 },
      GenRate = 0.008,
      Color =
      {
         { 1, 0.9, 0.5, 0 },
         { 1, 0.85, 0.4, 1 },
         { 1, 0.6, 0.2, 0 },
      },
   },
}
System = { SrcWidth = 1366, SrcHeight = 768 }
