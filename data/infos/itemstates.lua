-- The states the demo's items switch between.
ItemStates =
{
   { Name = "door_closed", Image = "study_door_closed", Keywords = "door_open:door_open" },
   { Name = "door_open", Image = "study_door_open", Duration = 0.75, IsCorrect = true, OnChangeTo = "PLAY_SOUND[door]" },
   { Name = "lamp_lit", Image = "oil_lamp_lit", Rotation = 0, OffsetX = 0, OffsetY = -4 },
   -- The hall's chest opens once, for the key made from its two halves; a
   -- game that knows the chest is open shows it open.
   { Name = "hall_chest_locked", Keywords = "hall_chest_open:hall_chest_open" },
   { Name = "hall_chest_open", Image = "chest_open.png", IsCorrect = true, Duration = 0 },
   { Name = "hall_lamp_dark", Keywords = "hall_lamp_lit:hall_lamp_lit" },
   { Name = "hall_lamp_lit", Image = "lamp_lit.png", IsCorrect = true, Duration = 0 },
   -- The study's chest: a click on it shut opens its lock, and it opens once it is unlocked.
   { Name = "old_chest_shut", OnLeftClick = "open_chest_lock", Keywords = "chest_unlocked:old_chest_open" },
   { Name = "old_chest_open", Image = "old_chest_open.png", IsCorrect = true, Duration = 0 },
   -- The study's lamp burns once the keyword says it was lit; dark or lit,
   -- a click on it goes on to the lamp's own use (it rocks).
   { Name = "study_lamp_dark", Keywords = "study_lamp_lit:study_lamp_lit", PassiveState = true },
   { Name = "study_lamp_lit", Image = "lamp_lit.png", Duration = 0, PassiveState = true },
   -- The study's lever tilts over when clicked and back after three
   -- seconds; once the dial has been set it stays over. The dial turns by
   -- dragging, in three steps from upright to upside down.
   -- Pulled over, it raises the gauge on the floor; back up, the gauge sinks.
   { Name = "study_lever_up", Rotation = 330, Duration = 0.3, LeftClick = "study_lever_down",
     Keywords = "study_dial_set:study_lever_held", OnChangeTo = "lower_study_gauge" },
   { Name = "study_lever_down", Rotation = 30, Duration = 0.3, TimerEvents = "time[3],ToState['study_lever_up']",
     Keywords = "study_dial_set:study_lever_held", OnChangeTo = "raise_study_gauge" },
   { Name = "study_lever_held", Rotation = 30, Duration = 0.3, OnChangeTo = "raise_study_gauge" },
   { Name = "study_dial", Rotation = 0, CanDragRotate = "min[0],max[180],steps[3],sound[click]",
     OnDragDone = "set_study_dial" },
   -- The attic's torn picture: a click opens its close-up, and it shows
   -- whole once the close-up is solved.
   { Name = "attic_picture_torn", OnLeftClick = "open_attic_picture", Keywords = "attic_picture_whole:attic_picture_whole" },
   { Name = "attic_picture_whole", Image = "whole_picture.png", IsCorrect = true, Duration = 0 },
   -- The cabinet's drawer, opened by its trigger once the puzzle is solved.
   { Name = "cabinet_drawer_shut" },
   { Name = "cabinet_drawer_open", Image = "drawer_open.png", IsCorrect = true, Duration = 0 },
   -- The notes on the gallery's music stand slide across its columns.
   { Name = "gallery_note_free", CanDragX = true },
   -- The puzzles of the attic and the gallery: a click on the object opens its
   -- close-up, and once the close-up is solved the object shows it done.
   { Name = "attic_jigsaw_box_unsolved", OnLeftClick = "open_attic_jigsaw", Keywords = "attic_jigsaw_done:attic_jigsaw_box_solved" },
   { Name = "attic_jigsaw_box_solved", Image = "jigsaw_box_done.png", IsCorrect = true, Duration = 0 },
   { Name = "attic_slide_box_unsolved", OnLeftClick = "open_attic_slide", Keywords = "attic_slide_done:attic_slide_box_solved" },
   { Name = "attic_slide_box_solved", Image = "slide_box_done.png", IsCorrect = true, Duration = 0 },
   { Name = "gallery_link_board_unsolved", OnLeftClick = "open_gallery_links", Keywords = "gallery_links_done:gallery_link_board_solved" },
   { Name = "gallery_link_board_solved", Image = "link_board_done.png", IsCorrect = true, Duration = 0 },
   { Name = "gallery_outline_unsolved", OnLeftClick = "open_gallery_trace", Keywords = "gallery_trace_done:gallery_outline_solved" },
   { Name = "gallery_outline_solved", Image = "outline_done.png", IsCorrect = true, Duration = 0 },
   { Name = "attic_sign_unsolved", OnLeftClick = "open_attic_paint", Keywords = "attic_sign_painted:attic_sign_solved" },
   { Name = "attic_sign_solved", Image = "sign_done.png", IsCorrect = true, Duration = 0 },
   { Name = "attic_dominoes_unsolved", OnLeftClick = "open_attic_dominoes", Keywords = "attic_dominoes_done:attic_dominoes_solved" },
   { Name = "attic_dominoes_solved", Image = "domino_box_done.png", IsCorrect = true, Duration = 0 },
   { Name = "attic_workbench_unsolved", OnLeftClick = "open_attic_bench", Keywords = "attic_hinge_freed:attic_workbench_solved" },
   { Name = "attic_workbench_solved", Image = "workbench_done.png", IsCorrect = true, Duration = 0 },
   { Name = "attic_books_unsolved", OnLeftClick = "open_attic_books", Keywords = "attic_books_tidy:attic_books_solved" },
   { Name = "attic_books_solved", Image = "books_done.png", IsCorrect = true, Duration = 0 },
   { Name = "gallery_star_chart_unsolved", OnLeftClick = "open_gallery_stars", Keywords = "gallery_stars_done:gallery_star_chart_solved" },
   { Name = "gallery_star_chart_solved", Image = "star_chart_done.png", IsCorrect = true, Duration = 0 },
   { Name = "attic_trunk_unsolved", OnLeftClick = "open_attic_keypad", Keywords = "attic_trunk_open:attic_trunk_solved" },
   { Name = "attic_trunk_solved", Image = "trunk_done.png", IsCorrect = true, Duration = 0 },
   { Name = "gallery_music_stand_unsolved", OnLeftClick = "open_gallery_notes", Keywords = "gallery_notes_played:gallery_music_stand_solved" },
   { Name = "gallery_music_stand_solved", Image = "music_stand_done.png", IsCorrect = true, Duration = 0 },
   { Name = "gallery_strings_unsolved", OnLeftClick = "open_gallery_untangle", Keywords = "gallery_untangle_done:gallery_strings_solved" },
   { Name = "gallery_strings_solved", Image = "strings_done.png", IsCorrect = true, Duration = 0 },
   { Name = "attic_pane_unsolved", OnLeftClick = "open_attic_pane", Keywords = "attic_pane_clear:attic_pane_solved" },
   { Name = "attic_pane_solved", Image = "pane_done.png", IsCorrect = true, Duration = 0 },
   { Name = "gallery_card_table_unsolved", OnLeftClick = "open_gallery_cards", Keywords = "gallery_cards_won:gallery_card_table_solved" },
   { Name = "gallery_card_table_solved", Image = "card_table_done.png", IsCorrect = true, Duration = 0 },
   { Name = "attic_scales_unsolved", OnLeftClick = "open_attic_scales", Keywords = "attic_scales_level:attic_scales_solved" },
   { Name = "attic_scales_solved", Image = "scales_done.png", IsCorrect = true, Duration = 0 },
   { Name = "gallery_pipes_unsolved", OnLeftClick = "open_gallery_pipes", Keywords = "gallery_pipes_done:gallery_pipes_solved" },
   { Name = "gallery_pipes_solved", Image = "pipes_panel_done.png", IsCorrect = true, Duration = 0 },
   { Name = "attic_clock_board_unsolved", OnLeftClick = "open_attic_clocks", Keywords = "attic_clocks_done:attic_clock_board_solved" },
   { Name = "attic_clock_board_solved", Image = "clock_board_done.png", IsCorrect = true, Duration = 0 },
   { Name = "gallery_tangram_unsolved", OnLeftClick = "open_gallery_tangram", Keywords = "gallery_tangram_done:gallery_tangram_solved" },
   { Name = "gallery_tangram_solved", Image = "tangram_tray_done.png", IsCorrect = true, Duration = 0 },
   { Name = "gallery_mosaic_unsolved", OnLeftClick = "open_gallery_mosaic", Keywords = "gallery_mosaic_done:gallery_mosaic_solved" },
   { Name = "gallery_mosaic_solved", Image = "mosaic_done.png", IsCorrect = true, Duration = 0 },
   { Name = "attic_floor_unsolved", OnLeftClick = "open_attic_floor", Keywords = "attic_floor_done:attic_floor_solved" },
   { Name = "attic_floor_solved", Image = "floorboards_done.png", IsCorrect = true, Duration = 0 },
   -- The gallery's carousel (item animations).
   { Name = "gallery_carousel_unsolved", OnLeftClick = "open_gallery_carousel", Keywords = "gallery_carousel_done:gallery_carousel_solved" },
   { Name = "gallery_carousel_solved", Image = "carousel_done.png", IsCorrect = true, Duration = 0 },
}
