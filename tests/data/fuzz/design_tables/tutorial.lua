!-- Tutorial steps: lists of type[data] conditions, a start redirection, a
-- repeated name, trigger records, entries without a name and of no table.
Tutorial = {
  { Name = "intro", Start = "welcome", Next = "welcome" },
  { Name = "welcome", Type = "message", Message = "Hello", ConditionSet = "popup_open[Options]+panel_visible[hud[map_btn]]",
    EndConditionSet = "keyword[a,b];gamestate", Prerequisites = "version[ce|!demo]", MessagePos = "ui[hud|map_btn]",
    MessageX = 12, PollInterval = 2, RepeatInterval = 5, Repeat = "intro", UILevel = 2, PauseGame = true,
    WhiteList = "key;lamp/door", BlackList = "rug|vase", Params = "speed[2],fast", TriggerParams = "nopopup,nodialog",
    ActionType = "action", ActionData = "open", ActionTarget = "chest", Next = "wait" },
  { Name = "wait", Type = "wait", ConditionType = "room", ConditionData = "hall", EndConditionType = "inventory",
    EndConditionData = "key_bow" },
  { Name = "WELCOME", Message = "second of the name", TriggerData = "seen_map", TriggerState = "map" },
  { Name = "branch", TriggerData = "k1+k2", TriggerBranch = 1, Start = "nowhere", ConditionSet = "[x]+y[]+z[(a|b)]" },
  { Message = "no name" },
  "text",
}
