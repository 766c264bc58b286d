e-- Layout recipes: rows watch the points of one kind.
LayoutRecipes = {
  { Name = "trace", Type = 1, CorrectRatio = 0.5, ResultAction = "lit", ResultTarget = "lamp|bulb", UndoAction = "dim" },
  { Name = "TRACE", Type = 2, CorrectRatio = 0, ResultAction = "open", UndoTarget = "door" },
  { Type = 3 },
  { Name = "bad", Type = "one", CorrectRatio = 1/0 },
}
