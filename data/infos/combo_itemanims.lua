-- How the demo's combination minigame moves its pieces: coins float, tools
-- spin, everything else drifts.
ComboItemAnims = {
  { Name = "chest_combine", ItemAnim = "float", WhiteList = "coin" },
  { Name = "chest_combine", ItemAnim = "spin", WhiteList = "tools", AllowGroups = true },
  { Name = "chest_combine", ItemAnim = "drift", BlackList = "coin" },
}
