-- The bonus area's concept art: sketches of the rooms. The hall's is open
-- (it names no purchase, so its Unlock does not lock it), the garden's is
-- sold for five gems, the study's is open from the start.
ConceptArt = {
  { Name = "hall_sketch", Unlock = "hall_lamp_lit", IconOff = "bonus/sketch_icon.png",
    IconOn = "bonus/sketch_icon_on.png", IconLocked = "bonus/locked.png", ImageOff = "bonus/sketch.png",
    ImageOn = "bonus/sketch.png" },
  { Name = "garden_sketch", Unlock = "bought_garden_sketch", Purchase = "bought_garden_sketch",
    Cost = "gems[5]", IconPurchase = "bonus/sketch_icon.png", IconOff = "bonus/sketch_icon.png",
    IconOn = "bonus/sketch_icon_on.png", IconLocked = "bonus/locked.png", ImageOff = "bonus/sketch.png",
    ImageOn = "bonus/sketch.png" },
  { Name = "study_sketch", IconOff = "bonus/study_sketch_icon.png", IconOn = "bonus/study_sketch_icon_on.png",
    IconLocked = "bonus/locked.png", ImageOff = "bonus/study_sketch.png", ImageOn = "bonus/study_sketch.png" },
}
