-- The interface's named sprites.
Sprites = {
    { Name = "icon_close", ImageFile = "ui/icon_close.png", SpriteC = 1 },
    { Name = "icon_ok", ImageFile = "ui/icon_ok.png", SpriteC = 1 },
    { Name = "icon_star", ImageFile = "ui/icon_star.png", SpriteC = 1 },
    { Name = "icon_next", ImageFile = "ui/icon_next.png", SpriteC = 1 },
    { Name = "glow", ImageFile = "ui/glow.png", SpriteC = 1 },
    -- The journal's goal history: a goal done, a goal still open.
    { Name = "btn_goal_complete", ImageFile = "ui/icon_ok.png", SpriteC = 1 },
    { Name = "btn_goal_incomplete", ImageFile = "ui/goal_open.png", SpriteC = 1 },
    -- The diary's second page: a sketch of the study.
    { Name = "diary_sketch", ImageFile = "ui/diary_sketch.png", SpriteC = 1 },
    -- The inventory's icons of the hall's finds: small in the bar, large
    -- when one is looked at.
    { Name = "icon_key_bow_sm", ImageFile = "icons/key_bow_sm.png", SpriteC = 1 },
    { Name = "icon_key_bow_lg", ImageFile = "icons/key_bow_lg.png", SpriteC = 1 },
    { Name = "icon_key_blade_sm", ImageFile = "icons/key_blade_sm.png", SpriteC = 1 },
    { Name = "icon_key_blade_lg", ImageFile = "icons/key_blade_lg.png", SpriteC = 1 },
    { Name = "icon_oil_can_sm", ImageFile = "icons/oil_can_sm.png", SpriteC = 1 },
    { Name = "icon_oil_can_lg", ImageFile = "icons/oil_can_lg.png", SpriteC = 1 },
    { Name = "icon_chest_key_sm", ImageFile = "icons/chest_key_sm.png", SpriteC = 1 },
    { Name = "icon_chest_key_lg", ImageFile = "icons/chest_key_lg.png", SpriteC = 1 },
    -- The attic's pots of paint: the colour held follows the pointer.
    { Name = "icon_attic_paint_pot_red_sm", ImageFile = "icons/attic_paint_pot_red_sm.png", SpriteC = 1 },
    { Name = "icon_attic_paint_pot_blue_sm", ImageFile = "icons/attic_paint_pot_blue_sm.png", SpriteC = 1 },
    { Name = "icon_attic_paint_pot_yellow_sm", ImageFile = "icons/attic_paint_pot_yellow_sm.png", SpriteC = 1 },
    -- The study's coin: a stack, its icons named by the count held.
    { Name = "icon_coin_sm_1", ImageFile = "icons/coin_sm.png", SpriteC = 1 },
    { Name = "icon_coin_sm_2", ImageFile = "icons/coin_sm.png", SpriteC = 1 },
    { Name = "icon_coin_sm_3", ImageFile = "icons/coin_sm.png", SpriteC = 1 },
    { Name = "icon_coin_lg_1", ImageFile = "icons/coin_lg.png", SpriteC = 1 },
    { Name = "icon_coin_lg_2", ImageFile = "icons/coin_lg.png", SpriteC = 1 },
    { Name = "icon_coin_lg_3", ImageFile = "icons/coin_lg.png", SpriteC = 1 },
    -- The garden's birds: sitting, and flapping their wings in flight.
    { Name = "garden_bird_sit", ImageFile = "garden/bird_sit.png", SpriteC = 1 },
    { Name = "garden_bird_fly", ImageFile = "garden/bird_fly.png", SpriteC = 2, FrameTime = 8 },
    -- The close-ups' wooden frame (infos/room_frame.lua).
    { Name = "frame_wood_tl", ImageFile = "frame/wood_tl.png", SpriteC = 1 },
    { Name = "frame_wood_tr", ImageFile = "frame/wood_tr.png", SpriteC = 1 },
    { Name = "frame_wood_bl", ImageFile = "frame/wood_bl.png", SpriteC = 1 },
    { Name = "frame_wood_br", ImageFile = "frame/wood_br.png", SpriteC = 1 },
    { Name = "frame_wood_t", ImageFile = "frame/wood_t.png", SpriteC = 1 },
    { Name = "frame_wood_b", ImageFile = "frame/wood_b.png", SpriteC = 1 },
    { Name = "frame_wood_l", ImageFile = "frame/wood_l.png", SpriteC = 1 },
    { Name = "frame_wood_r", ImageFile = "frame/wood_r.png", SpriteC = 1 },
    { Name = "frame_exit", ImageFile = "frame/exit.png", SpriteC = 1 },
    { Name = "frame_exit_on", ImageFile = "frame/exit_on.png", SpriteC = 1 },
    -- The study's diary pages (infos/book.lua).
    { Name = "diary001", ImageFile = "study/diary_001.png", SpriteC = 1 },
    { Name = "diary002", ImageFile = "study/diary_002.png", SpriteC = 1 },
    { Name = "diary002_empty", ImageFile = "study/diary_002_empty.png", SpriteC = 1 },
    { Name = "diary003", ImageFile = "study/diary_003.png", SpriteC = 1 },
    -- The garden's hot-and-cold gauge (infos/minigame_indicators.lua).
    { Name = "hotcold_hot", ImageFile = "garden/hotcold_hot.png", SpriteC = 1 },
    { Name = "hotcold_warm", ImageFile = "garden/hotcold_warm.png", SpriteC = 1 },
    { Name = "hotcold_cold", ImageFile = "garden/hotcold_cold.png", SpriteC = 1 },
    -- The cards of the desk's memory game: their faces, and one back for all.
    { Name = "card_moon", ImageFile = "desk_cards/moon.png", SpriteC = 1 },
    { Name = "card_sun", ImageFile = "desk_cards/sun.png", SpriteC = 1 },
    { Name = "card_star", ImageFile = "desk_cards/star.png", SpriteC = 1 },
    { Name = "card_moon_back", ImageFile = "desk_cards/back.png", SpriteC = 1 },
    { Name = "card_sun_back", ImageFile = "desk_cards/back.png", SpriteC = 1 },
    { Name = "card_star_back", ImageFile = "desk_cards/back.png", SpriteC = 1 },
    -- The numbers of the old chest's dial and the windows that show them
    -- (chest_lock/chest_lock.lua, infos/combilockdisplay.lua).
    { Name = "dial_base0", ImageFile = "chest_lock/digit_0.png", SpriteC = 1 },
    { Name = "dial_base1", ImageFile = "chest_lock/digit_1.png", SpriteC = 1 },
    { Name = "dial_base2", ImageFile = "chest_lock/digit_2.png", SpriteC = 1 },
    { Name = "dial_base3", ImageFile = "chest_lock/digit_3.png", SpriteC = 1 },
    { Name = "dial_base4", ImageFile = "chest_lock/digit_4.png", SpriteC = 1 },
    { Name = "dial_base5", ImageFile = "chest_lock/digit_5.png", SpriteC = 1 },
    { Name = "dial_base6", ImageFile = "chest_lock/digit_6.png", SpriteC = 1 },
    { Name = "dial_base7", ImageFile = "chest_lock/digit_7.png", SpriteC = 1 },
    { Name = "dial_base8", ImageFile = "chest_lock/digit_8.png", SpriteC = 1 },
    { Name = "dial_base9", ImageFile = "chest_lock/digit_9.png", SpriteC = 1 },
    { Name = "dial_empty", ImageFile = "chest_lock/empty.png", SpriteC = 1 },
    -- The study's cipher box: each key, lit while pressed, and the blank
    -- window (study_cipher/study_cipher.lua); the windows show a key's
    -- unlit picture for it.
    { Name = "cipher_moon", ImageFile = "study_cipher/moon.png", SpriteC = 1 },
    { Name = "cipher_moon_lit", ImageFile = "study_cipher/moon_lit.png", SpriteC = 1 },
    { Name = "cipher_star", ImageFile = "study_cipher/star.png", SpriteC = 1 },
    { Name = "cipher_star_lit", ImageFile = "study_cipher/star_lit.png", SpriteC = 1 },
    { Name = "cipher_sun", ImageFile = "study_cipher/sun.png", SpriteC = 1 },
    { Name = "cipher_sun_lit", ImageFile = "study_cipher/sun_lit.png", SpriteC = 1 },
    { Name = "cipher_blank", ImageFile = "study_cipher/blank.png", SpriteC = 1 },
    -- The locket the old chest gives up, in the inventory.
    { Name = "icon_old_locket_sm", ImageFile = "icons/old_locket_sm.png", SpriteC = 1 },
    { Name = "icon_old_locket_lg", ImageFile = "icons/old_locket_lg.png", SpriteC = 1 },
    -- The garden gate's lamps, lit and dark, and its levers, up and down
    -- (garden/gate_lock.lua, infos/itemlist.lua "garden_lamps").
    { Name = "gate_lamp_a_001", ImageFile = "garden/lamp_lit.png", SpriteC = 1 },
    { Name = "gate_lamp_a_002", ImageFile = "garden/lamp_dark.png", SpriteC = 1 },
    { Name = "gate_lamp_b_001", ImageFile = "garden/lamp_lit.png", SpriteC = 1 },
    { Name = "gate_lamp_b_002", ImageFile = "garden/lamp_dark.png", SpriteC = 1 },
    { Name = "gate_lamp_c_001", ImageFile = "garden/lamp_lit.png", SpriteC = 1 },
    { Name = "gate_lamp_c_002", ImageFile = "garden/lamp_dark.png", SpriteC = 1 },
    { Name = "gate_lever_left_001", ImageFile = "garden/lever_up.png", SpriteC = 1 },
    { Name = "gate_lever_left_002", ImageFile = "garden/lever_down.png", SpriteC = 1 },
    { Name = "gate_lever_right_001", ImageFile = "garden/lever_up.png", SpriteC = 1 },
    { Name = "gate_lever_right_002", ImageFile = "garden/lever_down.png", SpriteC = 1 },
    -- The attic's dominoes (infos/itemlist.lua "attic_dominoes"): the six
    -- tiles of the tray, and the glow over an end where a carried tile fits.
    { Name = "domino_5_2", ImageFile = "attic_dominoes/tile_5_2.png", SpriteC = 1 },
    { Name = "domino_4_3", ImageFile = "attic_dominoes/tile_4_3.png", SpriteC = 1 },
    { Name = "domino_2_6", ImageFile = "attic_dominoes/tile_2_6.png", SpriteC = 1 },
    { Name = "domino_6_6", ImageFile = "attic_dominoes/tile_6_6.png", SpriteC = 1 },
    { Name = "domino_1_4", ImageFile = "attic_dominoes/tile_1_4.png", SpriteC = 1 },
    { Name = "domino_2_2", ImageFile = "attic_dominoes/tile_2_2.png", SpriteC = 1 },
    { Name = "domino_hint", ImageFile = "attic_dominoes/hint.png", SpriteC = 1 },
    -- The soundtrack's pause button: while a piece plays, and while it is
    -- paused (then it continues the piece).
    { Name = "btn_play", ImageFile = "bonus/btn_pause.png", SpriteC = 1 },
    { Name = "btn_stop", ImageFile = "bonus/btn_resume.png", SpriteC = 1 },
    -- The workbench's held oil and oily rag, following the pointer.
    { Name = "icon_attic_bench_oil_sm", ImageFile = "icons/attic_bench_oil_sm.png", SpriteC = 1 },
    { Name = "icon_attic_bench_oily_rag_sm", ImageFile = "icons/attic_bench_oily_rag_sm.png", SpriteC = 1 },
    -- The first chapter's summary picture: the study.
    { Name = "summary_study", ImageFile = "ui/summary_study.png", SpriteC = 1 },
}
