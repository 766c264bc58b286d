4pet_actions = { { Name = "feed", Type = "wear", PlayAnimation = "eat", Happy = 0.5, Food = -1e300, Menu = "care", HasKeyword = "k", CustomInfo = "cap" }, { Name = "FEED" } }
