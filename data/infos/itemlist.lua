-- What the demo's hidden-object scene asks the player to find.
ItemList =
{
   { Name = "study_search", Item = "brass_key" },
   { Name = "study_search", Item = "coin", FromIdx = 1, ToIdx = 3, CustomData = "count" },
   { Name = "study_search", Item = "ink_pot", IsStatic = true },
   { Name = "garden_search", Item = "tools", IsGroup = true },
   -- The faces of the cards of the desk's memory game (ui/sprites.lua).
   { Name = "desk_cards", Item = "card_moon" },
   { Name = "desk_cards", Item = "card_sun" },
   { Name = "desk_cards", Item = "card_star" },
   -- The gallery's charm tune: the order the charms ring in.
   { Name = "charm_tune", Item = "gallery_charm_throb", IsStatic = true, CustomData = "1" },
   { Name = "charm_tune", Item = "gallery_charm_jiggle", IsStatic = true, CustomData = "2" },
   { Name = "charm_tune", Item = "gallery_charm_bob", IsStatic = true, CustomData = "3" },
}
