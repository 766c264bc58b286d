-- The hall's and the study's action sets, and rows that only the table
-- tests read.
Actions = {
  { Name = "go_study", Action = "GO_ROOM", Var1 = "study" },
  { Name = "go_hall", Action = "GO_ROOM", Var1 = "hall" },
  { Name = "make_chest_key", Action = "SET_KEYWORD", Var1 = "chest_key_made" },
  { Name = "open_hall_chest", Action = "SET_STATE", ItemID = "hall_chest", Var1 = "hall_chest_open" },
  { Name = "open_hall_chest", Action = "SET_KEYWORD", Var1 = "hall_chest_open" },
  { Name = "light_hall_lamp", Action = "SET_STATE", ItemID = "hall_lamp", Var1 = "hall_lamp_lit" },
  { Name = "light_hall_lamp", Action = "SET_KEYWORD", Var1 = "hall_lamp_lit" },
  { Name = "light_hall_lamp", Action = "TRIGGER_SOUND", Var1 = "whoosh" },
  -- The item a hint action runs on glows for three seconds.
  { Name = "glow_hinted", Action = "GLOW_ITEM", Var1 = "3" },
  -- The study's clock: its wheels turn on, its escapement and seconds hand
  -- tick (infos/complex_gears.lua); its lamp rocks when clicked.
  { Name = "start_study_clock", Action = "COMPLEX_GEARS", Var1 = "study_wheels" },
  { Name = "start_study_clock", Action = "COMPLEX_GEARS", Var1 = "study_seconds" },
  { Name = "rock_study_lamp", Action = "GEN_FX", Var2 = "jiggle", Var3 = "lamp_rock" },
  { Name = "open_chest", Action = "SHOW_ITEM", ItemID = "coin", Var1 = "0.5" },
  { Name = "open_chest", Action = "sound", Var1 = "chest_open", Delay = 0.25 },
  { Name = "light_lamp", Action = "keyword", Var1 = "lamp_lit", Var2 = "1" },
}
