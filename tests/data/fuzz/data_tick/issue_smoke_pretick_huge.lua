Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "study_smoke[smoke:fuzz]", X = 620, Y = 252, Width = 60, Height = 16,
     ImageWidth = 64, ImageHeight = 16, LayerID = 59 },
}
-- Smoke rising from the study's fireplace: a thin wisp until the fire is
-- stoked, then thick and fast.
Smoke =
{
   DefaultState = "thin",
   StartTime = 4,
   States =
   {
      { Name = "thin", TextureSet = "smoke", SetC = 3, RebirthC = 3, GenTime = 1.2, FadeMin = 2, FadeMax = 3,
        Color = { 1, 1, 1, 0.35 }, MinSpeed = { -0.003, -0.03 }, MaxSpeed = { 0.003, -0.02 },
        IsRotating = true, RotSpeed = 20, SpawnRotated = true, RandomBirthPos = true },
      { Name = "thick", TextureSet = "smoke", SetC = 3, RebirthC = 3, GenTime = 0.25, FadeMin = 2, FadeMax = 3,
        Color = { 0.8, 0.8, 0.8, 0.85 }, MinSpeed = { -0.003, -0.035 }, MaxSpeed = { 0.003, -0.025 },
        IsRotating = true, RotSpeed = 30, SpawnRotated = true, RandomBirthPos = true },
   },
}

Items = {
  { Name = "study_smoke", IsVisible = true, IsActive = true, DisableInteraction = true, Properties = "ClickThru,Persistent,PreTick[2097152]" },
}
