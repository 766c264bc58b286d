-- Ambient critter environments: the wind of their own (forces), and when
-- and where their critters come (spawners: "key[critter kind:parameters]").
-- The room's weather blows on them too.
Environment = {
  -- Leaves blowing across the garden: a few strewn over the sky at once,
  -- then more from its left edge.
  { Name = "garden_leaves", Gravity = 1, Friction = 0.03, Force1 = "wind[force[(0.08;0)]]",
    Spawner1 = "generator[leaf_red:0.8]", Spawner2 = "generator[leaf_gold:0.6]",
    Spawner3 = "seed[leaf_gold:seed[(4;6)],min[(0.05;0.1)],max[(0.9;0.4)]]" },
}
