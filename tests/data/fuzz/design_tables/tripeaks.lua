%Tripeaks = {
  { Name = "peaks", File = "boards/peaks.lua", CardBack = "cards/back", CardFace = "cards/c", DeckC = 99,
    PileC = 1000, PileSpacing = -5, PileOffsetX = 1e9, DeckOffsetY = -2e9, ShadowX = 1e30, ShadowY = "far" },
  { Name = "peaks", Round = 2, DeckC = -3, PileC = -1 },
  { Name = "peaks", File = "again.lua" },
  { Round = 4 },
  "loose",
  { Name = 7, Layer = "top" },
}
Anim = {
  { Name = "deal", Duration = 0.3, Delay = 0.05, RotateC = 2, RenderDelay = true },
  { Name = "slide", Duration = -1, Delay = 1e9, RotateC = -100, RenderDelay = 1 },
  { Name = "undeal", Duration = "slow" },
  { Duration = 1 },
  false,
}
