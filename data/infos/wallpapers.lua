-- The bonus area's wallpapers, each in a 4x3 and a 16x9 picture. w01 is
-- sold for gems and opens once bought; w02 opens once the garden key is
-- found, or bought; w03 is open from the start.
Wallpapers = {
  { Name = "w01", Unlock = "bought_w01", Purchase = "bought_w01", Cost = "gems[5]", IconPurchase = "bonus/w01_icon.png",
    Icon4x3 = "bonus/w01_icon.png", IconLocked4x3 = "bonus/locked.png", Image4x3 = "bonus/w01_4x3.png",
    Icon16x9 = "bonus/w01_icon.png", IconLocked16x9 = "bonus/locked.png", Image16x9 = "bonus/w01_16x9.png" },
  { Name = "w02", Unlock = "garden_key_found", Purchase = "bought_w02", Cost = "gems[3]",
    IconPurchase = "bonus/w02_icon.png",
    Icon4x3 = "bonus/w02_icon.png", IconLocked4x3 = "bonus/locked.png", Image4x3 = "bonus/w02_4x3.png",
    Icon16x9 = "bonus/w02_icon.png", IconLocked16x9 = "bonus/locked.png", Image16x9 = "bonus/w02_16x9.png" },
  { Name = "w03",
    Icon4x3 = "bonus/w03_icon.png", IconLocked4x3 = "bonus/locked.png", Image4x3 = "bonus/w03_4x3.png",
    Icon16x9 = "bonus/w03_icon.png", IconLocked16x9 = "bonus/locked.png", Image16x9 = "bonus/w03_16x9.png" },
}
