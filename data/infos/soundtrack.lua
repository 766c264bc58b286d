-- The bonus area's soundtrack: each row's Name is the music it plays; the
-- menu's theme is open from the start, the hall's once its lamp is lit, the
-- garden's once its key is found or bought with gems.
Soundtrack = {
  { Name = "theme", Title = "BONUS_TRACK_THEME", ImageOff = "bonus/track.png", ImageOn = "bonus/track_on.png",
    ImageLocked = "bonus/locked.png" },
  { Name = "hall_theme", Unlock = "hall_lamp_lit", Title = "BONUS_TRACK_HALL", ImageOff = "bonus/track.png",
    ImageOn = "bonus/track_on.png", ImageLocked = "bonus/locked.png" },
  { Name = "garden_theme", Unlock = "garden_key_found", Purchase = "bought_garden_theme", Cost = "gems[3]",
    IconPurchase = "bonus/track.png", Title = "BONUS_TRACK_GARDEN", ImageOff = "bonus/track.png",
    ImageOn = "bonus/track_on.png", ImageLocked = "bonus/locked.png" },
}
