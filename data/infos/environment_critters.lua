-- The kinds of ambient critters: picture, propulsion ("Movement") and
-- reactions ("Behavior1", ...). Positions are screen fractions.
EnvironmentCritters = {
  -- Light leaves: little gravity, much wind; they spin as they go, shy
  -- from the pointer and burn up on the garden's bonfire.
  { Name = "leaf_red", Type = "sprite", Image = "garden/leaf_red.png", SpawnPos = "left", MinSpawnPos = 0.1,
    MaxSpawnPos = 0.45, Mass = 0.05, Movement = "freefall[speed[120]]", Behavior1 = "avoid_mouse[0.5]",
    Behavior2 = "impact[items['garden_bonfire']]" },
  { Name = "leaf_gold", Type = "sprite", Image = "garden/leaf_gold.png", SpawnPos = "left", MinSpawnPos = 0.1,
    MaxSpawnPos = 0.45, Mass = 0.05, Movement = "freefall[speed[90]]", Behavior1 = "avoid_mouse[0.5]",
    Behavior2 = "impact[items['garden_bonfire']]" },
}
