h-- Values that pieces add to while selected, correct or wrong.
MinigameWidgetItems = {
  { Name = "dial", Item = "red", Widget = "score", Value = 1, OnCorrect = true },
  { Name = "dial", Item = "red", Widget = "score", Value = 2, OnCorrect = true },
  { Name = "dial", Item = "blue", Widget = "moves", Value = 2.9, OnSelection = true, OnCorrect = 1 },
  { Name = "DIAL", Item = "RED", Widget = "debt", Value = -1.5, OnWrong = true },
  { Name = "dial", Item = "green", Widget = "" },
}
