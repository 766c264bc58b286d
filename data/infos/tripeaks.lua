-- The games of tripeaks solitaire, one record per game and round (the
-- minigame's CustomData names the game; it plays round 1): the board of
-- where the cards lie, the pictures of the cards, and where the deck and
-- the pile lie, in half-cells from the bottom right and the bottom edge.
Tripeaks = {
  -- The gallery's card table: three peaks of 28 cards, one deck of 52,
  -- one pile card in the middle below the peaks and the deck to its right,
  -- both clear of the inventory bar along the bottom.
  { Name = "gallery_peaks", Round = 1, File = "gallery_cards/peaks.lua",
    CardBack = "gallery_cards/back", CardFace = "gallery_cards/c", CardShadow = "gallery_cards/shadow",
    CardSelection = "gallery_cards/frame", ShadowX = 4, ShadowY = 4, DeckC = 1, PileC = 1,
    DeckOffsetX = 8, DeckOffsetY = 3, PileOffsetX = 19, PileOffsetY = 3 },
}
