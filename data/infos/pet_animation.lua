-- The companion's animation sets: rows of one Name are alternatives picked
-- at random; PetName (else "Default", for every pet without sets of its
-- own) groups them by pet. NextAnim names the set played when the
-- animation ends; a row with PrevAnim follows the set named there.
pet_animation = {
   { Name = "default", Anim = "pet_sit" },
   { Name = "default", PetName = "elsin", Anim = "pet_sit" },
   { Name = "default", PetName = "elsin", Anim = "pet_look" },
   { Name = "happy", PetName = "elsin", Anim = "pet_wag", NextAnim = "default" },
   { Name = "eat", PetName = "elsin", Anim = "pet_eat" },
   { Name = "after_eat", PetName = "elsin", Anim = "pet_wag", PrevAnim = "eat" },
   -- The companion by the hint button.
   { Name = "elsin_idle", PetName = "elsin", Anim = "elsin_idle" },
   { Name = "elsin_inactive", PetName = "elsin", Anim = "elsin_inactive" },
   { Name = "elsin_casting", PetName = "elsin", Anim = "elsin_casting" },
   { Name = "elsin_nohint", PetName = "elsin", Anim = "elsin_nohint" },
}
