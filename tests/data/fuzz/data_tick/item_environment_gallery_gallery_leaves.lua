Info = { Width = 1366, Height = 768 }
Layers = {
  { Name = "gallery_leaves[environment:gallery_leaves]", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 1366, ImageHeight = 768, LayerID = 52 },
}

Environment = {
  { Name = "gallery_leaves", Gravity = 0.2, Friction = 0.05, Force1 = "wind[force[(0.02;0)]]",
    Spawner1 = "seed[leaf_gold:seed[(3;4)],min[(0.5;0.42)],max[(0.58;0.5)]]" },
}

EnvironmentLayer = {
  { Name = "gallery_leaves", Environment = "gallery_leaves", Critters = "leaf_gold" },
}

EnvironmentCritters = {
  { Name = "leaf_gold", Type = "sprite", Image = "garden/leaf_gold.png", SpawnPos = "left", MinSpawnPos = 0.1,
    MaxSpawnPos = 0.45, Mass = 0.05, Movement = "freefall[speed[90]]", Behavior1 = "avoid_mouse[0.5]",
    Behavior2 = "impact[items['garden_bonfire']]" },
}
