InteractiveItems = {
  { Name = "oil_lamp", Type = "use", Icon = "icon_oil_lamp_use", Action = "light_oil_lamp", DoneKeyword = "oil_lamp_lit" },
  { Name = "oil_lamp", Type = "look", Icon = "icon_oil_lamp_look", Action = "look_oil_lamp" },
}
