-- How the demo's combination minigame moves its pieces: coins float, tools
-- spin, everything else drifts. Each row's ItemAnim is an item-animation
-- key; the wandering kind "move" takes its motion row of infos/itemanim.lua
-- in brackets.
ComboItemAnims = {
  { Name = "chest_combine", ItemAnim = "move[float]", WhiteList = "study_chest_coin" },
  { Name = "chest_combine", ItemAnim = "move[spin]", WhiteList = "tools", AllowGroups = true },
  { Name = "chest_combine", ItemAnim = "move[drift]", BlackList = "study_chest_coin" },
  -- The desk's memory game: the cards are dealt flying in from the top and
  -- flip over when they turn.
  { Name = "desk_memory", ItemAnim = "fly_top[deal_in]" },
  { Name = "desk_memory", ItemAnim = "flipimage_h" },
}
