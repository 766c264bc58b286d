-- The flights of the tripeaks cards, in seconds: "deal" takes a layout
-- card from the deck to its place, "deal_stack" a pile card, "slide" a
-- played card onto the pile, "undeal" any card back into the deck. Delay
-- is the wait per card of a deal, so the cards leave the deck one by one.
Anim = {
  { Name = "deal", Duration = 0.35, Delay = 0.04 },
  { Name = "deal_stack", Duration = 0.3, Delay = 0.04 },
  { Name = "slide", Duration = 0.25, RotateC = 1 },
  { Name = "undeal", Duration = 0.3, Delay = 0.02, RenderDelay = true },
}
