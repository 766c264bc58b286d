-- The demo's recipe: soot and water with a little gum make ink.
Recipe = {
  { Name = "ink", Result = "study_ink_pot", ResultAction = "light_lamp", CompleteKeyword = "ink_made",
    Item1 = "soot, lamp_black", Item2 = "water", Item3 = "gum" },
}
