-- The tutorial of a new game. A tutorial runs from a start record along
-- Next; each step waits for its conditions (ConditionSet: type[data] tokens
-- joined by "+"), shows its message and ends when the player closes it or
-- its EndConditionSet holds. A record with TriggerData starts on its own in
-- TriggerState once its keywords hold, once per profile. A step's action
-- "action" runs the named action list on its ActionTarget item.
Tutorial = {
  -- A new game's tutorial, the first record: the hall tour's offer; yes
  -- turns tutorials on, then a bubble beside the oil can, which alone may be
  -- clicked while it shows, one beside the study door, and the welcome's
  -- chain to the key's halves. No ends it there: tutorials stay off.
  -- MessageX: the gap in pixels.
  { Name = "hall_tour", Type = "starter", Message = "TUTORIAL_HALL_OFFER", Next = "hall_tour_can" },
  { Name = "hall_tour_can", Type = "message", ConditionSet = "room[hall]", MessagePos = "item[hall_oil_can]",
    MessageX = 16, MessageY = 8, Message = "TUTORIAL_HALL_CAN", WhiteList = "hall_oil_can", ActionType = "action",
    ActionData = "tutorial_point", ActionTarget = "hall_oil_can", Next = "hall_tour_door" },
  { Name = "hall_tour_door", Type = "message", ConditionSet = "room[hall]", MessagePos = "item[hall_door]",
    MessageX = 16, MessageY = 8, Message = "TUTORIAL_HALL_DOOR", Next = "hall_welcome" },
  { Name = "hall_welcome", Type = "message", ConditionSet = "gamestate[game]+room[hall]",
    Message = "Things glint now and then: click one to take it.", Next = "hall_first_find", PauseGame = true },
  { Name = "hall_first_find", Type = "wait", EndConditionSet = "inventory[hall_key_bow],inventory[hall_key_blade]",
    WhiteList = "hall_key_bow;hall_key_blade", ActionType = "action", ActionData = "tutorial_point", ActionTarget = "hall_key_bow",
    Next = "hall_inventory" },
  { Name = "hall_inventory", Type = "message", ConditionSet = "panel_visible[game_screen[inv_slot1]]",
    MessagePos = "ui[game_screen|inv_slot1]", MessageX = 0.02, MessageY = 0.02,
    Message = "What you find waits here. Drag two parts together to make one thing of them." },
  { Name = "study_arrival", Type = "message", TriggerData = "visited_study", TriggerState = "game",
    Prerequisites = "room[study]", Message = "A new room: every room hides something of use elsewhere." },
  -- The achievements: after the first achievement popup of a player with
  -- tutorials on, once nothing else is running (the profile variables' piece).
  { Name = "tutorial_achievement", Type = "message", Message = "TUTORIAL_ACHIEVEMENT" },
  -- The hall keeps the player until both key halves are found: while the
  -- step waits, a room change or a switch to another screen on its way is
  -- dropped; only a return to the main menu goes on (the play state's rule).
  { Name = "hall_stay", Type = "wait", ConditionSet = "room[hall]",
    EndConditionSet = "inventory[hall_key_bow],inventory[hall_key_blade]", BlockNavigation = true },
  -- The play screen's buttons (the HUD's piece): once the locket's button
  -- has come and the player has changed rooms, once the map's button has
  -- come after that, and once a minigame's help button first shows.
  { Name = "tutorial_locket", Type = "message", MessagePos = "ui[game_screen|LocketBtn]", MessageX = -0.3,
    MessageY = -0.1, Message = "TUTORIAL_LOCKET" },
  { Name = "tutorial_map", Type = "message", MessagePos = "ui[game_screen|MapBtn]", MessageX = -0.3,
    MessageY = -0.1, Message = "TUTORIAL_MAP" },
  { Name = "tutorial_help", Type = "message", MessagePos = "ui[game_screen|InstructionsBtn]", MessageX = -0.3,
    MessageY = 0, Message = "TUTORIAL_HELP" },
}
