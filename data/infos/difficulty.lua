Difficulty = {
  { Difficulty = "easy", easy = 0.6, medium = 0.3, hard = 0.1 },
  { Difficulty = "medium", easy = 0.4, medium = 0.4, hard = 0.2 },
  { Difficulty = "hard", easy = 0.2, medium = 0.4, hard = 0.4 },
  { Difficulty = "insane", easy = 0.1, medium = 0.3, hard = 0.6 },
}
