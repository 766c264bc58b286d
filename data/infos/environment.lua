-- Ambient critter environments: the wind of their own (forces), and when
-- and where their critters come (spawners: "key[critter kind:parameters]").
-- The room's weather blows on them too.
Environment = {
  -- Leaves blowing across the garden: a few strewn over the sky at once,
  -- then more from its left edge.
  { Name = "garden_leaves", Gravity = 1, Friction = 0.03, Force1 = "wind[force[(0.08;0)]]",
    Spawner1 = "generator[leaf_red:0.8]", Spawner2 = "generator[leaf_gold:0.6]",
    Spawner3 = "seed[leaf_gold:seed[(4;6)],min[(0.05;0.1)],max[(0.9;0.4)]]" },
  -- Leaves drifting down over a plinth of the gallery's third row.
  { Name = "gallery_leaves", Gravity = 0.2, Friction = 0.05, Force1 = "wind[force[(0.02;0)]]",
    Spawner1 = "seed[leaf_gold:seed[(3;4)],min[(0.5;0.42)],max[(0.58;0.5)]]" },
}
