Minigames = {
  -- The lock of the study's old chest: a safe dial in a close-up of its own
  -- (chest_lock/chest_lock.lua), worked through the four numbers of
  -- chest_lock/combination.lua, starting at 0. Solving it unlocks the chest,
  -- whose trigger opens it in the study, and leads on to its search.
  { Name = "chest_lock", Type = "combi", Room = "chest_lock", ItemList = "chest_lock",
    CustomData = "chest_lock/combination.lua", UIType = "ui_generic", UIPanel = "chest_lock",
    Parameters = "digits[4],IsCombinationLock,InitialVariation[1]", Param1 = "tries", Value1 = 3,
    CompletedKeyword = "chest_unlocked", NextGame = "chest_search" },
  -- What lies in the old chest, found in a close-up of its inside: two
  -- rounds, listed as a line of text under the scene, where each find flies.
  { Name = "chest_search", Type = "ho_normal", Room = "chest_inside", ItemList = "study_search", ItemC = 3,
    Rounds = 2, UIType = "ui_ho", UIPanel = "chest_search", Parameters = "UseText,FoundTransition['found_item_ui']" },
  -- The memory game on the study's desk: three pairs of cards face down,
  -- under a flex interface with its way back to the study.
  { Name = "desk_memory", Type = "col_memory", Room = "desk_cards", Layout = "desk_cards", ItemList = "desk_cards",
    ItemC = 3, UIType = "flexui[desk_cards]", UIPanel = "desk_cards", Parameters = "CloseTime[0.8]" },
  -- The gallery's window: its three charms ring a tune of two notes, then
  -- of three; the player clicks them back in the same order.
  { Name = "charm_tune", Type = "simonsays", Room = "gallery", UIType = "ui_simonsays", ItemList = "charm_tune",
    ItemC = 2, Rounds = 2, Param1 = "RoundScaling", Value1 = 1, CompletedKeyword = "charm_tune_played" },
  -- The lock of the gate in the garden's wall: three lamps, two levers, each
  -- lever flips two lamps; lighting all three opens the gate in the garden.
  { Name = "garden_lamps", Type = "combi_switch", Room = "garden_gate_lock", ItemList = "garden_lamps",
    UIType = "ui_generic", UIPanel = "garden_lamps", CompletedKeyword = "garden_gate_open" },
}
