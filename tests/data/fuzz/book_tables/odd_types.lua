Book = { { Name = 5, ItemList = {}, PageCount = "many", Duration = 1/0, StartPage = -2^40 } }
BookItems = { { Name = "n", Book = "b", Page = 2^31, Action = "a", Keyword = "k" } }
BookPageItems = { { Book = "b\31c", Item = "d", Page = 1 } }
