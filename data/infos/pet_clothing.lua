-- What the companion can wear: the picture (Sprite) shown on a part of its
-- body (Bone). Two things of one Category are not worn together. A click on
-- a worn thing in the companion's menu takes it off: its Name is its
-- picture's name.
pet_clothing = {
   { Name = "pet_hat_straw", Bone = "Hat", Sprite = "bones/pet_hat_straw.png", Category = "hat" },
   { Name = "pet_hat_wizard", Bone = "Hat", Sprite = "bones/pet_hat_wizard.png", Category = "hat" },
   { Name = "pet_scarf", Bone = "Neck", Sprite = "bones/pet_scarf.png" },
}
