UComboItemAnims = {
  { Name = "fly", ItemAnim = "float", WhiteList = "coin|brass_key", SkipFlag = 1 },
  { Name = "fly", ItemAnim = "spin", BlackList = "tools", AllowGroups = true },
  { Name = "drop" },
}
