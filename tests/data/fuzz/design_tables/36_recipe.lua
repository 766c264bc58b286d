TRecipe = {
  { Name = "ink", Result = "ink_pot", Item1 = "soot, water", Item2 = "gum", ExactMatch = true },
  { Name = "INK", Result = "thin_ink", Item1 = "", Item2 = "water" },
  { Name = "lamp", Item1 = "a;b:c", Item2 = "d", Item3 = "e", Item4 = "f", Item5 = "g", Item6 = "h" },
}
