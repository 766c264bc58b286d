g-- Actions run on item events, per piece or by default.
MinigameActionAnim = {
  { Name = "dial", Item = "knob", OnCorrect = "turn", OnWrong = "shake", BlockItem = true, BlockAnim = true },
  { Name = "dial", OnSwap = "swap_sound", OnReset = "reset_all", RunOnce = true, Condition = "exist[knob]" },
  { Name = "dial", OnSwap = "second default" },
  { Name = "dial", Item = "KNOB", OnCorrect = "refused" },
  { Name = "gate", Item = "bar", OnConnect = "link", OnDisconnect = "unlink", BlockGame = 1 },
}
