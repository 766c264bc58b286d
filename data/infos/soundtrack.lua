-- The bonus area's soundtrack: each row's Name is the music it plays. The
-- menu's theme and the lamplighter's waltz are open from the start, the
-- hall's too (it names no purchase, so its Unlock does not lock it), the
-- garden's once its key is found or bought with gems.
Soundtrack = {
  { Name = "theme", Title = "BONUS_TRACK_THEME", ImageOff = "bonus/track.png", ImageOn = "bonus/track_on.png",
    ImageLocked = "bonus/locked.png" },
  { Name = "hall_theme", Unlock = "hall_lamp_lit", Title = "BONUS_TRACK_HALL", ImageOff = "bonus/track.png",
    ImageOn = "bonus/track_on.png", ImageLocked = "bonus/locked.png" },
  { Name = "garden_theme", Unlock = "garden_key_found", Purchase = "bought_garden_theme", Cost = "gems[3]",
    IconPurchase = "bonus/track.png", Title = "BONUS_TRACK_GARDEN", ImageOff = "bonus/track.png",
    ImageOn = "bonus/track_on.png", ImageLocked = "bonus/locked.png" },
  { Name = "lamplighter_waltz", Title = "BONUS_TRACK_WALTZ", ImageOff = "bonus/track.png",
    ImageOn = "bonus/track_on.png", ImageLocked = "bonus/locked.png" },
}
