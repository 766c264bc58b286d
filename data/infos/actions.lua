-- The hall's and the study's action sets, and rows that only the table
-- tests read.
Actions = {
  { Name = "go_study", Action = "GO_ROOM", Var1 = "study" },
  { Name = "go_hall", Action = "GO_ROOM", Var1 = "hall" },
  { Name = "scholar_wave", Action = "SET_ANIMATION", ItemID = "scholar", Var1 = "scholar_wave" },
  { Name = "make_chest_key", Action = "SET_KEYWORD", Var1 = "chest_key_made" },
  { Name = "open_hall_chest", Action = "SET_STATE", ItemID = "hall_chest", Var1 = "hall_chest_open" },
  { Name = "open_hall_chest", Action = "SET_KEYWORD", Var1 = "hall_chest_open" },
  { Name = "light_hall_lamp", Action = "SET_STATE", ItemID = "hall_lamp", Var1 = "hall_lamp_lit" },
  { Name = "light_hall_lamp", Action = "SET_KEYWORD", Var1 = "hall_lamp_lit" },
  { Name = "light_hall_lamp", Action = "TRIGGER_SOUND", Var1 = "whoosh" },
  -- The item a hint action runs on glows for three seconds.
  { Name = "glow_hinted", Action = "GLOW_ITEM", Var1 = "3" },
  -- The study's chest: a click on the shut chest primes the trigger that
  -- opens it and unlocks it (its lock puzzle will set the keyword instead);
  -- the trigger then shows the coin with its sound.
  { Name = "unlock_old_chest", Action = "ADD_TRIGGER", Var1 = "chest_opened" },
  { Name = "unlock_old_chest", Action = "SET_KEYWORD", Var1 = "chest_unlocked" },
  { Name = "open_chest", Action = "SHOW_ITEM", ItemID = "coin", Var1 = "0.5" },
  { Name = "open_chest", Action = "TRIGGER_SOUND", Var1 = "chest_open", Delay = 0.25 },
  { Name = "light_lamp", Action = "keyword", Var1 = "lamp_lit", Var2 = "1" },
  -- The study's dial, once turned, holds the lever down.
  { Name = "set_study_dial", Action = "SET_KEYWORD", Var1 = "study_dial_set" },
}
