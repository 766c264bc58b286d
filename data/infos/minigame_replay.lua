-- The bonus area's minigame replays: each Name is a row of minigames.lua,
-- replayed in its own room.
MinigameReplay = {
  { Name = "chest_lock", Unlock = "chest_unlocked", Title = "BONUS_MINIGAME_CHEST_LOCK",
    Image = "bonus/game_icon.png", ImageOn = "bonus/game_icon_on.png", ImageLocked = "bonus/locked.png" },
  { Name = "desk_memory", Purchase = "bought_desk_memory", Cost = "coins[2]", IconPurchase = "bonus/game_icon.png",
    Title = "BONUS_MINIGAME_DESK_MEMORY", Image = "bonus/game_icon.png", ImageOn = "bonus/game_icon_on.png",
    ImageLocked = "bonus/locked.png" },
}
