Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "garden_leaves_front[environment:garden_leaves_front]", X = 0, Y = 0, Width = 2732, Height = 768,
     ImageWidth = 2732, ImageHeight = 768, LayerID = 50 },
}

EnvironmentLayer = {
  { Name = "garden_leaves_front", Environment = "garden_leaves", Critters = "leaf_gold" },
}

Environment = {
  { Name = "garden_leaves", Gravity = 1, Friction = 0.03, Force1 = "wind[force[(0.08;0)]]",
    Spawner1 = "generator[leaf_red:0.8]", Spawner2 = "generator[leaf_gold:0.6]",
    Spawner3 = "seed[leaf_gold:seed[(4;6)],min[(0.05;0.1)],max[(0.9;0.4)]]" },
}

EnvironmentCritters = {
  { Name = "leaf_gold", Type = "sprite", Image = "garden/leaf_gold.png", SpawnPos = "left", MinSpawnPos = 0.1,
    MaxSpawnPos = 0.45, Mass = 0.05, Movement = "freefall[speed[90]]", Behavior1 = "avoid_mouse[0.5]",
    Behavior2 = "impact[items['garden_bonfire']]" },
}
