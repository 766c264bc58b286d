-- The bonus area's concept art: sketches of the rooms.
ConceptArt = {
  { Name = "hall_sketch", Unlock = "hall_lamp_lit", IconOff = "bonus/sketch_icon.png",
    IconOn = "bonus/sketch_icon_on.png", IconLocked = "bonus/locked.png", ImageOff = "bonus/sketch.png",
    ImageOn = "bonus/sketch.png" },
  { Name = "garden_sketch", Purchase = "bought_garden_sketch", Cost = "gems[2],coins[1]",
    IconPurchase = "bonus/sketch_icon.png", IconOff = "bonus/sketch_icon.png", IconOn = "bonus/sketch_icon_on.png",
    IconLocked = "bonus/locked.png", ImageOff = "bonus/sketch.png", ImageOn = "bonus/sketch.png" },
}
