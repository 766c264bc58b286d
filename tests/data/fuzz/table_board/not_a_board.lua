Something = { Width = 3 }
TableTop = "no table"
