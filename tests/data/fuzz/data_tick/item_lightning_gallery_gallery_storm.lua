Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_storm[lightning:fuzz]", X = 186, Y = 170, Width = 128, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 86 },
}
-- The storm in the gallery's window (data/gallery/gallery.lua): every few
-- seconds one or two bolts strike behind the glass and light its flash.
Lightning =
{
   Image = "effects/lightning.png",
   MinInterval = 2,
   MaxInterval = 5,
   MinTrigger = 1,
   MaxTrigger = 2,
   FlashLayer = "gallery_storm_flash",
   Jitter = 0.14,
   BranchProb = 35,
   BranchDeviation = 0.15,
   Duration = 0.12,
   RepeatC = 3,
   RayWidth = 2,
   Color = { 0.85, 0.9, 1, 1 },
   Bolts =
   {
      { From = { 0.146413, 0.231771 }, To = { 0.175695, 0.351563 } },
      { From = { 0.204978, 0.229167 }, To = { 0.183016, 0.338542 } },
   },
}

Items = {
  { Name = "gallery_storm", IsVisible = true, IsActive = true, DisableInteraction = true },
}
