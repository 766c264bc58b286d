FillgridInfo = { Width = 2, Height = 1, free = "none.png", Items = { { State = "free", X = 0, Y = 0 } } }
