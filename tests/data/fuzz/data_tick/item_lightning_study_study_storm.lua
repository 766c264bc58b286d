Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "study_storm[lightning:fuzz]", X = 1150, Y = 10, Width = 200, Height = 150,
     ImageWidth = 256, ImageHeight = 256, LayerID = 86 },
}
-- The storm outside the study's window: every few seconds one to three
-- bolts strike behind the glass, lighting the window's flash layer while
-- they live, each with a roll of thunder.
Lightning =
{
   Image = "effects/lightning.png",
   MinInterval = 3,
   MaxInterval = 7,
   MinTrigger = 1,
   MaxTrigger = 3,
   FlashLayer = "study_window_flash",
   TriggerSound = "thunder",
   Jitter = 0.14,
   BranchProb = 35,
   BranchDeviation = 0.15,
   Duration = 0.12,
   RepeatC = 3,
   RayWidth = 2.5,
   Color = { 0.85, 0.9, 1, 1 },
   Bolts =
   {
      { From = { 0.88946, 0.02604 }, To = { 0.92240, 0.19531 } },
      { From = { 0.94436, 0.02344 }, To = { 0.90776, 0.18229 } },
      { From = { 0.86384, 0.03255 }, To = { 0.88214, 0.15625 } },
   },
}

Items = {
  { Name = "study_storm", IsVisible = true, IsActive = true, DisableInteraction = true },
}
