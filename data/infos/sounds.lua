Sounds = {
  { Name = "hall_finds", Type = "group", OnPickup = "pickup", OnCorrect = "combine", OnWrong = "fail" },
  { Name = "study_chest_coin", OnPickup = "coin_drop, coin_found:coin_chime[sting]" },
  { Name = "tools", Type = "group", OnPickup = "tool_pickup" },
  -- The cabinet's puzzle clicks on each release until it is solved.
  { Name = "cabinet_puzzle", OnWrong = "click", OnCorrect = "success" },
  { Name = "study", Type = "room", OnEnter = "clock_tick", OnEnter_Type = "loop" },
  { Name = "footstep", Type = "effect", FromIdx = 1, ToIdx = 3, OnActivate = "step" },
  -- What items without sounds of their own play: the sound of the row's
  -- OnActivate.
  { Name = "GENERIC_ITEM_PICKUP", Type = "event", OnActivate = "GENERIC_ITEM_PICKUP" },
  { Name = "GENERIC_ITEM_CORRECT", Type = "event", OnActivate = "GENERIC_ITEM_CORRECT" },
  { Name = "GENERIC_ITEM_WRONG", Type = "event", OnActivate = "GENERIC_ITEM_WRONG" },
  -- The puzzle chapter: the tangle of strings and the frame of a figure
  -- ring out each round the player wins.
  { Name = "gallery_untangle", Type = "minigame", OnEndRound = "success" },
  { Name = "gallery_trace", Type = "minigame", OnEndRound = "success" },
}
