-- The hall's, the study's and the garden's action sets, and rows that only the table
-- tests read.
Actions = {
  { Name = "go_study", Action = "GO_ROOM", Var1 = "study" },
  { Name = "go_hall", Action = "GO_ROOM", Var1 = "hall" },
  { Name = "go_garden", Action = "GO_ROOM", Var1 = "garden" },
  { Name = "open_charm_tune", Action = "START_MINIGAME", Var1 = "charm_tune" },
  { Name = "scholar_wave", Action = "SET_ANIMATION", ItemID = "scholar", Var1 = "scholar_wave" },
  { Name = "make_chest_key", Action = "SET_KEYWORD", Var1 = "chest_key_made" },
  { Name = "open_hall_chest", Action = "SET_STATE", ItemID = "hall_chest", Var1 = "hall_chest_open" },
  { Name = "open_hall_chest", Action = "SET_KEYWORD", Var1 = "hall_chest_open" },
  -- In the open chest lies the keeper's note with the study chest's
  -- combination: it goes into the journal, and the message line says so
  -- over the texts that hovering shows.
  { Name = "open_hall_chest", Action = "ADD_JOURNAL", Var1 = "chest_note" },
  { Name = "open_hall_chest", Action = "SET_TOOLTIP", Var1 = "CHEST_NOTE_FOUND", Var2 = "5", Var3 = "0" },
  { Name = "light_hall_lamp", Action = "SET_STATE", ItemID = "hall_lamp", Var1 = "hall_lamp_lit" },
  { Name = "light_hall_lamp", Action = "SET_KEYWORD", Var1 = "hall_lamp_lit" },
  { Name = "light_hall_lamp", Action = "TRIGGER_SOUND", Var1 = "whoosh" },
  -- The item a hint action runs on glows for three seconds.
  { Name = "glow_hinted", Action = "GLOW_ITEM", Var1 = "3" },
  -- The tutorial's highlight turns to the item it runs on.
  { Name = "tutorial_point", Action = "HINT_ITEM_TUTORIAL" },
  -- The study's chest: a click on the shut chest primes the trigger that
  -- opens it and opens its lock, whose solving unlocks it (infos/minigames.lua,
  -- "chest_lock"); the trigger then shows the coin with its sound.
  { Name = "open_chest_lock", Action = "ADD_TRIGGER", Var1 = "chest_opened" },
  { Name = "open_chest_lock", Action = "START_MINIGAME", Var1 = "chest_lock" },
  -- The study's clock: its wheels turn on, its escapement and seconds hand
  -- tick (infos/complex_gears.lua); its lamp rocks when clicked. The trains
  -- run on the clock rather than on the room, whose own running actions
  -- keep the hint button waiting.
  { Name = "start_study_clock", Action = "COMPLEX_GEARS", ItemID = "study_clock", Var1 = "study_wheels" },
  { Name = "start_study_clock", Action = "COMPLEX_GEARS", ItemID = "study_clock", Var1 = "study_seconds" },
  { Name = "rock_study_lamp", Action = "GEN_FX", Var2 = "jiggle", Var3 = "lamp_rock" },
  -- The clouds over the garden drift from the moment it is loaded.
  { Name = "start_garden_clouds", Action = "START_SCROLL", ItemID = "garden_clouds" },
  { Name = "open_chest", Action = "SHOW_ITEM", ItemID = "study_chest_coin", Var1 = "0.5" },
  { Name = "open_chest", Action = "TRIGGER_SOUND", Var1 = "chest_open", Delay = 0.25 },
  { Name = "light_lamp", Action = "keyword", Var1 = "lamp_lit", Var2 = "1" },
  -- The study's first visit: the sequence that lights its lamp, and the
  -- script that watches its chest (actions/study.txt).
  { Name = "study_first_visit", Action = "ADD_SEQUENCE", Var1 = "study_intro" },
  { Name = "study_first_visit", Action = "START_FUNCTION", Var1 = "study_watch", Var2 = "study_old_chest" },
  { Name = "light_study_lamp", Action = "SET_KEYWORD", Var1 = "study_lamp_lit" },
  { Name = "light_study_lamp", Action = "TRIGGER_SOUND", Var1 = "whoosh" },
  { Name = "show_lamp_light", Action = "SHOW_ITEM", ItemID = "study_lamp_light", Var1 = "1" },
  -- The study's diary: its third page stays sealed until the flower is
  -- taken out of the second (infos/book.lua).
  { Name = "study_first_visit", Action = "SET_KEYWORD", Var1 = "diary_sealed_3" },
  { Name = "take_diary_flower", Action = "SET_KEYWORD", Var1 = "diary_open_3" },
  { Name = "take_diary_flower", Action = "TRIGGER_SOUND", Var1 = "success" },
  -- The study's gauge rises while the lever is down and sinks when it springs back.
  { Name = "raise_study_gauge", Action = "SET_INDICATOR", ItemID = "study_gauge", Var1 = "1" },
  { Name = "lower_study_gauge", Action = "SET_INDICATOR", ItemID = "study_gauge", Var1 = "0.1" },
  -- The garden's key, found, leaves the grass.
  { Name = "find_garden_key", Action = "HIDE_ITEM", ItemID = "garden_key", Var1 = "0.5" },
  { Name = "find_garden_key", Action = "SET_KEYWORD", Var1 = "garden_key_found" },
  { Name = "find_garden_key", Action = "TRIGGER_SOUND", Var1 = "success" },
  -- The study's dial, once turned, holds the lever down.
  { Name = "set_study_dial", Action = "SET_KEYWORD", Var1 = "study_dial_set" },
  -- The study's bell pull: a yes/no question, each answer its own branch.
  { Name = "ask_study_bell", Action = "START_YESNO", Var1 = "TXT_STUDY_BELL", Var2 = "ring_study_bell",
    Var3 = "leave_study_bell" },
  { Name = "ring_study_bell", Action = "SET_KEYWORD", Var1 = "study_bell_rung" },
  { Name = "ring_study_bell", Action = "TRIGGER_SOUND", Var1 = "success" },
  { Name = "leave_study_bell", Action = "SET_KEYWORD", Var1 = "study_bell_left" },
  -- The study's cabinet and its close-up: the first visit primes the
  -- trigger that opens the drawer; each release over the puzzle has it
  -- tested once the pieces have settled (action_sequence.lua), and solved,
  -- it sets the keyword the trigger waits for.
  { Name = "go_cabinet", Action = "GO_ROOM", Var1 = "cabinet" },
  { Name = "cabinet_first_visit", Action = "ADD_TRIGGER", Var1 = "cabinet_drawer" },
  { Name = "cabinet_moved", Action = "ADD_SEQUENCE", Var1 = "cabinet_settle" },
  { Name = "check_cabinet_puzzle", Action = "TEST_PUZZLE", Var1 = "cabinet_puzzle", Var2 = "cabinet_solved" },
  { Name = "cabinet_solved", Action = "SET_KEYWORD", Var1 = "cabinet_solved" },
  { Name = "open_cabinet_drawer", Action = "SET_STATE", ItemID = "cabinet_drawer", Var1 = "cabinet_drawer_open" },
  { Name = "open_cabinet_drawer", Action = "TRIGGER_SOUND", Var1 = "chest_open" },
  -- The study's reel: shown by a click, waited for by its sequence, then put away.
  { Name = "search_old_chest", Action = "START_MINIGAME", Var1 = "chest_search" },
  { Name = "play_study_reel", Action = "HIDE_ITEM", ItemID = "study_reel_button", Var1 = "0" },
  { Name = "play_study_reel", Action = "ADD_SEQUENCE", Var1 = "study_reel" },
  { Name = "show_study_reel", Action = "SHOW_ITEM", ItemID = "study_reel", Var1 = "0" },
  { Name = "study_reel_over", Action = "HIDE_ITEM", ItemID = "study_reel", Var1 = "0.5" },
  { Name = "study_reel_over", Action = "SET_KEYWORD", Var1 = "study_reel_seen" },
  -- The study's fireplace: a click stokes the fire, which primes the
  -- trigger that thickens its smoke once the keyword is set.
  { Name = "stoke_study_fire", Action = "ADD_TRIGGER", Var1 = "study_fire_stoked" },
  { Name = "stoke_study_fire", Action = "SET_KEYWORD", Var1 = "study_fire_stoked" },
  { Name = "thicken_study_smoke", Action = "SET_ANIMATION", ItemID = "study_smoke", Var1 = "thick" },
  -- The garden's hatch leads up into the attic, whose darkness is a light
  -- puzzle on each visit; once the garden's key is found, snow falls over
  -- the garden on every visit.
  { Name = "go_attic", Action = "GO_ROOM", Var1 = "attic" },
  { Name = "play_garden_tale", Action = "PLAY_VIDEO", Var1 = "garden_tale" },
  { Name = "arm_garden_snow", Action = "ADD_TRIGGER", Var1 = "garden_snow" },
  -- The garden's first visit starts the story's second chapter, with its card.
  { Name = "garden_first_visit", Action = "START_CHAPTER", Var1 = "chapter2" },
  -- Chapter 2's card gone, its opening clip plays over the whole screen.
  { Name = "play_garden_opening", Action = "PLAY_VIDEO", Var1 = "garden_opening" },
  -- The gate in the garden's wall opens by its lamps' lock.
  { Name = "open_garden_gate_lock", Action = "START_MINIGAME", Var1 = "garden_lamps" },
  -- The open gate gives a glimpse of what lies beyond, over the garden.
  { Name = "glimpse_through_garden_gate", Action = "START_VIDEO_OVERLAY", Var1 = "garden_glimpse" },
  -- The garden's scarecrow talks; asked, it has told its hint.
  { Name = "talk_to_garden_scarecrow", Action = "START_INTERACT", Var1 = "garden_scarecrow" },
  { Name = "ask_garden_scarecrow", Action = "SET_KEYWORD", Var1 = "garden_scarecrow_asked" },
  { Name = "darken_attic", Action = "COMPLEX_LIGHT", Var1 = "attic_lights" },
  { Name = "light_attic_lantern", Action = "SET_KEYWORD", Var1 = "attic_lantern_lit" },
  { Name = "light_attic_candle", Action = "SET_KEYWORD", Var1 = "attic_candle_lit" },
  { Name = "open_attic_shutter", Action = "SET_KEYWORD", Var1 = "attic_shutter_open" },
  { Name = "open_attic_picture", Action = "START_MINIGAME", Var1 = "attic_picture" },
  { Name = "open_attic_jigsaw", Action = "START_MINIGAME", Var1 = "jigsaw" },
  { Name = "open_attic_paint", Action = "START_MINIGAME", Var1 = "attic_paint" },
  { Name = "open_attic_slide", Action = "START_MINIGAME", Var1 = "attic_slide" },
  { Name = "open_gallery_links", Action = "START_MINIGAME", Var1 = "gallery_links" },
  { Name = "open_gallery_trace", Action = "START_MINIGAME", Var1 = "gallery_trace" },
  { Name = "start_garden_snow", Action = "ADD_ROOMFX", Var1 = "snow", Var2 = "garden_flurry" },
  { Name = "go_gallery", Action = "GO_ROOM", Var1 = "gallery" },
  { Name = "start_gallery_clouds", Action = "START_SCROLL", ItemID = "gallery_clouds" },
  -- The gallery's parade (cutscenes/gallery_parade.lua) tells the room it is done.
  { Name = "gallery_parade_done", Action = "SET_KEYWORD", Var1 = "gallery_parade_seen" },
  -- The box of cards on the study's desk deals the memory game.
  { Name = "play_desk_cards", Action = "START_MINIGAME", Var1 = "desk_memory" },
  -- The note below the study's fireplace and the cipher box above its chest.
  { Name = "read_study_note", Action = "START_MINIGAME", Var1 = "study_note" },
  { Name = "open_study_cipher", Action = "START_MINIGAME", Var1 = "study_cipher" },
  -- The note read: the story's optional step of reading it is done.
  { Name = "study_note_read", Action = "SET_KEYWORD", Var1 = "note_read" },
  -- The attic's box of dominoes opens its close-up.
  { Name = "open_attic_dominoes", Action = "START_MINIGAME", Var1 = "attic_dominoes" },
  -- The keeper's talk in the study: the lantern starts it; promising to find
  -- the oil is kept as a keyword.
  { Name = "talk_keeper", Action = "START_DIALOG", Var1 = "keeper_hello" },
  { Name = "keeper_oil_promised", Action = "SET_KEYWORD", Var1 = "keeper_oil_promised" },
  { Name = "open_attic_bench", Action = "START_MINIGAME", Var1 = "attic_bench" },
  { Name = "open_attic_books", Action = "START_MINIGAME", Var1 = "attic_books" },
  { Name = "open_gallery_stars", Action = "START_MINIGAME", Var1 = "gallery_stars" },
  -- The attic's travelling trunk opens its keypad.
  { Name = "open_attic_keypad", Action = "START_MINIGAME", Var1 = "attic_keypad" },
  -- The gallery's music stand opens its sheet of notes.
  { Name = "open_gallery_notes", Action = "START_MINIGAME", Var1 = "gallery_notes" },
  -- The gallery's tangle of strings opens close up.
  { Name = "open_gallery_untangle", Action = "START_MINIGAME", Var1 = "gallery_untangle" },
  -- The attic's ink-covered pane opens close up (ink blot demo).
  { Name = "open_attic_pane", Action = "START_MINIGAME", Var1 = "attic_pane" },
  -- The gallery's card table opens its game of three peaks.
  { Name = "open_gallery_cards", Action = "START_MINIGAME", Var1 = "gallery_cards" },
  -- The attic's old balance opens its close-up (attic scales).
  { Name = "open_attic_scales", Action = "START_MINIGAME", Var1 = "attic_scales" },
  -- The gallery's tiled floor panel opens its pipes (gallery_pipes).
  { Name = "open_gallery_pipes", Action = "START_MINIGAME", Var1 = "gallery_pipes" },
  -- The attic's clockmaker's board opens close up.
  { Name = "open_attic_clocks", Action = "START_MINIGAME", Var1 = "attic_clocks" },
  -- The hall's painting tells the first chapter's story; what the room does
  -- after it waits until a skipped story's summary has been read.
  { Name = "tell_painting_story", Action = "START_STORY", Var1 = "chapter1[video]", Var2 = "painting_story_told" },
  { Name = "painting_story_told", Action = "SET_KEYWORD", Var1 = "painting_story_told" },
  -- The gallery's tangram tray opens its close-up.
  { Name = "open_gallery_tangram", Action = "START_MINIGAME", Var1 = "gallery_tangram" },
  -- The gallery's mosaic and the attic's floorboards open close up.
  { Name = "open_gallery_mosaic", Action = "START_MINIGAME", Var1 = "gallery_mosaic" },
  { Name = "open_attic_floor", Action = "START_MINIGAME", Var1 = "attic_floor" },
  -- The swap puzzles of the cabinet, the attic, the gallery and the garden
  -- open close up (swap puzzles).
  { Name = "open_cabinet_potions", Action = "START_MINIGAME", Var1 = "cabinet_potions" },
  { Name = "open_attic_beam", Action = "START_MINIGAME", Var1 = "attic_beam" },
  { Name = "open_gallery_rails", Action = "START_MINIGAME", Var1 = "gallery_rails" },
  { Name = "open_garden_dials", Action = "START_MINIGAME", Var1 = "garden_dials" },
  -- The attic's puzzle close-up opens over the attic.
  { Name = "open_attic_puzzles", Action = "START_MINIGAME", Var1 = "attic_puzzles" },
  -- The garden's hedge maze and sliding stones open close up.
  { Name = "open_garden_maze", Action = "START_MINIGAME", Var1 = "garden_maze" },
  { Name = "open_garden_slide", Action = "START_MINIGAME", Var1 = "garden_slide" },
  -- The attic's lamp maze opens close up.
  { Name = "open_attic_lamps", Action = "START_MINIGAME", Var1 = "attic_lamps" },
  -- The gallery's album opens close up.
  { Name = "open_gallery_album", Action = "START_MINIGAME", Var1 = "gallery_album" },
  -- The cabinet's timing dial opens close up.
  { Name = "open_cabinet_timer", Action = "START_MINIGAME", Var1 = "cabinet_timer" },
  -- The study's chess board opens close up.
  { Name = "open_study_chess", Action = "START_MINIGAME", Var1 = "study_chess" },
  -- The gallery's carousel opens close up.
  { Name = "open_gallery_carousel", Action = "START_MINIGAME", Var1 = "gallery_carousel" },
  -- Hidden-object variants: the gallery's customer and the attic's gem chest open close up.
  { Name = "open_gallery_customer", Action = "START_MINIGAME", Var1 = "gallery_customer" },
  { Name = "open_attic_gems", Action = "START_MINIGAME", Var1 = "attic_gems" },
  -- The attic's shelf opens close up (the reverse scene).
  { Name = "open_attic_reverse", Action = "START_MINIGAME", Var1 = "attic_reverse" },
  -- The study's map enables the travel map and opens the study and the
  -- garden on it, the garden with its notice; its locket enables the
  -- locket's button, which glows until the locket is first opened.
  { Name = "take_study_map", Action = "ENABLE_GAMEMAP", ItemID = "study_map" },
  { Name = "take_study_map", Action = "OPEN_AREA", Var1 = "Study" },
  { Name = "take_study_map", Action = "OPEN_AREA", Var1 = "Garden", Var2 = "MAP_UNLOCK_GARDEN" },
  { Name = "take_study_locket", Action = "ENABLE_LOCKET", ItemID = "study_locket" },
  { Name = "take_study_locket", Action = "START_LOCKET_FX" },
  { Name = "locket_opened", Action = "STOP_LOCKET_FX" },
  -- Asked, the garden's scarecrow also leaves its hint on the play screen,
  -- with its face.
  { Name = "ask_garden_scarecrow", Action = "NPC_HINT", Var1 = "NPC_SCARECROW_HINT", Var2 = "garden/scarecrow_face.png" },
  -- The story demo: once the painting's story has been told, the diary's two
  -- pages come into the journal.
  { Name = "painting_story_told", Action = "ADD_JOURNAL", Var1 = "diary", Var2 = "1-2" },
  -- The game's own actions in the story: once the hall's painting has told
  -- its story, the companion wags its tail; the attic's tin star bursts into
  -- the collectible's icon, which marks it found; and every visit to the
  -- garden arms the end of the story, which comes once the garden's chapter
  -- is done: the end scene, with a farewell chime the first time.
  { Name = "painting_story_told", Action = "ELSIN_ACTION", Var1 = "pet" },
  -- The brass key from the chest's search unlocks the study cabinet, and a
  -- coin, a collectible, drops out at its foot.
  { Name = "unlock_study_cabinet", Action = "SET_KEYWORD", Var1 = "study_cabinet_unlocked" },
  { Name = "unlock_study_cabinet", Action = "TRIGGER_SOUND", Var1 = "chest_open" },
  { Name = "collect_study_coin", Action = "COLLECTIBLE_FX", ItemID = "study_cabinet_coin", Var1 = "study_coin_found" },
  { Name = "study_coin_found", Action = "SET_KEYWORD", Var1 = "study_coin_found" },
  { Name = "study_coin_found", Action = "INC_ACHIEV_COUNTER", Var1 = "collectibles_found" },
  { Name = "collect_attic_star", Action = "COLLECTIBLE_FX", ItemID = "attic_tin_star", Var1 = "attic_star_found" },
  { Name = "attic_star_found", Action = "SET_ACHIEV_KEYWORD", Var1 = "attic_star_found" },
  { Name = "arm_garden_snow", Action = "ADD_TRIGGER", Var1 = "garden_story_end" },
  { Name = "end_the_story", Action = "SET_KEYWORD", Var1 = "story_ended" },
  { Name = "end_the_story", Action = "END_GAME", Var1 = "dawn", Var2 = "garden_farewell" },
  { Name = "garden_farewell", Action = "SET_KEYWORD", Var1 = "farewell_chimed" },
  { Name = "garden_farewell", Action = "TRIGGER_SOUND", Var1 = "success" },
  -- Asked, the garden's scarecrow hands over its oil lamp, which lit from the
  -- inventory bar (infos/interactive_items.lua) lights the garden.
  { Name = "ask_garden_scarecrow", Action = "ADD_INVENTORY", Var1 = "oil_lamp" },
  { Name = "light_oil_lamp", Action = "SET_KEYWORD", Var1 = "oil_lamp_lit" },
  { Name = "light_oil_lamp", Action = "TRIGGER_SOUND", Var1 = "whoosh" },
}
