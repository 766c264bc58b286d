-- Layers of environments: environment items that name a layer draw the
-- critter kinds it lists, at their own place among the room's items.
EnvironmentLayer = {
  -- Red leaves pass behind the garden's signpost and posts, gold ones in front.
  { Name = "garden_leaves_back", Environment = "garden_leaves", Critters = "leaf_red" },
  { Name = "garden_leaves_front", Environment = "garden_leaves", Critters = "leaf_gold" },
  { Name = "gallery_leaves", Environment = "gallery_leaves", Critters = "leaf_gold" },
}
