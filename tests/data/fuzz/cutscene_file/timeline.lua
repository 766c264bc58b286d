Object =
{
   Timeline =
   {
      { Frame = 20, Pos = { 0.2, 0.0 }, Scale = 2, Easing1 = "quad[inout]", Easing1_Param1 = 1.5 },
      { Frame = 0, Pos = { 0.0, 0.0 }, Scale = { 1, 0.5 }, Color = { 1, 0.5, 0.5, 1 }, TriggerEvent = "start" },
      { Frame = 10, Pos = { 0.1, 0.5 }, Rotation = 45, Easing2 = "elastic[out]", Easing4 = "bogus[in]" },
      { Frame = 10, IsVisible = false, IsFlipped = true, Image = "hand.png", Sort = 3 },
   },
}
