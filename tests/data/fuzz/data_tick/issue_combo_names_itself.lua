Layers = {
  { Name = "a[sprite]", Image = "a.png", X = 100, Y = 300, Width = 100, Height = 100, ImageWidth = 100, ImageHeight = 100, LayerID = 5 },
  { Name = "b[sprite]", Image = "b.png", X = 300, Y = 300, Width = 100, Height = 100, ImageWidth = 100, ImageHeight = 100, LayerID = 5 },
  { Name = "c[sprite]", Image = "c.png", X = 500, Y = 300, Width = 100, Height = 100, ImageWidth = 100, ImageHeight = 100, LayerID = 5 },
}
ItemList = {
  { Name = "pieces", Item = "a", VariationC = 3 },
  { Name = "pieces", Item = "b", VariationC = 2 },
  { Name = "pieces", Item = "c", VariationC = 4 },
}
Minigames = {
  { Name = "combo_loop", Type = "col_memory", Room = "Fuzz", ItemList = "pieces", ItemC = 3, ItemAnim = "combo[self]" },
}
ComboItemAnims = {
  { Name = "self", ItemAnim = "combo[self]" },
}
