-- What the companion does. PlayAnimation names the animation set played at
-- the start; Happy, Food, Loyal and Smart let the needs grow by that share
-- of themselves; Menu lists the action on a page of the companion's menu,
-- HasKeyword only once the keyword is held. "wear" actions put on the
-- clothing that CustomInfo names, or take it off again from the menu.
pet_actions = {
   { Name = "default", PlayAnimation = "default" },
   { Name = "pet", PlayAnimation = "happy", Menu = "play", Happy = 0.2, Loyal = 0.1 },
   { Name = "fetch", PlayAnimation = "happy", Menu = "play", Happy = 0.1, Smart = 0.05, AddKeyword = "elsin_fetched" },
   { Name = "feed", PlayAnimation = "eat", Menu = "care", Food = 0.5 },
   { Name = "wear_straw_hat", Type = "wear", CustomInfo = "pet_hat_straw", PlayAnimation = "happy", Menu = "wardrobe" },
   { Name = "wear_wizard_hat", Type = "wear", CustomInfo = "pet_hat_wizard", PlayAnimation = "happy",
     Menu = "wardrobe", HasKeyword = "found_wizard_hat" },
   { Name = "wear_scarf", Type = "wear", CustomInfo = "pet_scarf", PlayAnimation = "happy", Menu = "wardrobe" },
   -- The companion by the hint button, as the play screen drives it.
   { Name = "idle", PlayAnimation = "elsin_idle" },
   { Name = "inactive", PlayAnimation = "elsin_inactive" },
   { Name = "casting", PlayAnimation = "elsin_casting" },
   { Name = "nohint", PlayAnimation = "elsin_nohint" },
}
