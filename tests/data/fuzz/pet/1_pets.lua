1pets = { { Name = "elsin", Class = "elsin", PostCatFur = "_amber.png", PostCatWings = "_x.png", Happy = 500, Food = 1e300, Loyal = 0/0 }, { Name = "elsin" } }
