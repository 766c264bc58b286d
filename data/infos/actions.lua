Actions = {
  { Name = "open_chest", Action = "SHOW_ITEM", ItemID = "coin", Var1 = "0.5" },
  { Name = "open_chest", Action = "sound", Var1 = "chest_open", Delay = 0.25 },
  { Name = "light_lamp", Action = "keyword", Var1 = "lamp_lit", Var2 = "1" },
}
