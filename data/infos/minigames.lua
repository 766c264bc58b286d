Minigames = {
  { Name = "chest_lock", Type = "combi", Room = "study", Layout = "chest_lock", UIPanel = "minigame",
    Parameters = "digits[4]", Param1 = "tries", Value1 = 3, OnWinGame = "open_chest", CompletedKeyword = "chest_unlocked",
    NextGame = "chest_search" },
  -- What lies in the old chest, found in a close-up of its inside: two
  -- rounds, listed as a line of text under the scene, where each find flies.
  { Name = "chest_search", Type = "ho_normal", Room = "chest_inside", ItemList = "study_search", ItemC = 3,
    Rounds = 2, UIType = "ui_ho", UIPanel = "chest_search", Parameters = "UseText,FoundTransition['found_item_ui']" },
}
