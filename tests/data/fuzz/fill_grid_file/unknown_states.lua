FillgridInfo = { Width = 3, Height = 1, free = "cell_free", fill = "cell_fill", block = "cell_block",
   Items = { { State = "maybe", X = 0, Y = 0 }, { State = "FILL", X = 1, Y = 0 }, { State = "", X = 2, Y = 0 } } }
