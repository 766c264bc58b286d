-- What the demo's hidden-object scene asks the player to find.
ItemList =
{
   { Name = "study_search", Item = "brass_key" },
   { Name = "study_search", Item = "coin", FromIdx = 1, ToIdx = 3, CustomData = "count" },
   { Name = "study_search", Item = "ink_pot", IsStatic = true },
   { Name = "garden_search", Item = "tools", IsGroup = true },
   -- The old chest's dial: the room shows its number 0, the list the numbers
   -- 1 to 9 (ui/sprites.lua).
   { Name = "chest_lock", Item = "chest_dial",
     CustomData = "dial_base1|dial_base2|dial_base3|dial_base4|dial_base5|dial_base6|dial_base7|dial_base8|dial_base9" },
   -- The arrows left and right of the dial turn it back and on by a click.
   { Name = "chest_lock", Item = "chest_dial_back", CustomData = "turn[chest_dial:-1]" },
   { Name = "chest_lock", Item = "chest_dial_on", CustomData = "turn[chest_dial:1]" },
   -- The faces of the cards of the desk's memory game (ui/sprites.lua).
   { Name = "desk_cards", Item = "card_moon" },
   { Name = "desk_cards", Item = "card_sun" },
   { Name = "desk_cards", Item = "card_star" },
   -- The gallery's charm tune: the order the charms ring in.
   { Name = "charm_tune", Item = "gallery_charm_throb", IsStatic = true, CustomData = "1" },
   { Name = "charm_tune", Item = "gallery_charm_jiggle", IsStatic = true, CustomData = "2" },
   { Name = "charm_tune", Item = "gallery_charm_bob", IsStatic = true, CustomData = "3" },
   -- The study's cipher box: its windows, blank until a key shows in them,
   -- and its keys, each lit while pressed, in the order that opens it: the
   -- moon, the star, the sun.
   { Name = "study_cipher", Item = "cipher_window1", Params = "Display['cipher_blank']" },
   { Name = "study_cipher", Item = "cipher_window2", Params = "Display['cipher_blank']" },
   { Name = "study_cipher", Item = "cipher_window3", Params = "Display['cipher_blank']" },
   { Name = "study_cipher", Item = "cipher_moon", IsStatic = true, CustomData = "_lit[1]", Params = "Key['cipher_moon']" },
   { Name = "study_cipher", Item = "cipher_star", IsStatic = true, CustomData = "_lit[2]", Params = "Key['cipher_star']" },
   { Name = "study_cipher", Item = "cipher_sun", IsStatic = true, CustomData = "_lit[3]", Params = "Key['cipher_sun']" },
   -- The garden gate's lamps (lit is right; the middle one starts lit) and
   -- the two levers that flip them: the left one the first two lamps, the
   -- right one the last two.
   { Name = "garden_lamps", Item = "gate_lamp_a", VariationC = 2, CustomData = "lamp_a", Params = "init[2]" },
   { Name = "garden_lamps", Item = "gate_lamp_b", VariationC = 2, CustomData = "lamp_b", Params = "init[1]" },
   { Name = "garden_lamps", Item = "gate_lamp_c", VariationC = 2, CustomData = "lamp_c", Params = "init[2]" },
   { Name = "garden_lamps", Item = "gate_lever_left", VariationC = 2, CustomData = "lever_left[lamp_a,lamp_b]" },
   { Name = "garden_lamps", Item = "gate_lever_right", VariationC = 2, CustomData = "lever_right[lamp_b,lamp_c]" },
   -- The attic's torn picture: its nine pieces in the picture's order, row by row.
   { Name = "attic_picture", Item = "attic_picture_1" },
   { Name = "attic_picture", Item = "attic_picture_2" },
   { Name = "attic_picture", Item = "attic_picture_3" },
   { Name = "attic_picture", Item = "attic_picture_4" },
   { Name = "attic_picture", Item = "attic_picture_5" },
   { Name = "attic_picture", Item = "attic_picture_6" },
   { Name = "attic_picture", Item = "attic_picture_7" },
   { Name = "attic_picture", Item = "attic_picture_8" },
   { Name = "attic_picture", Item = "attic_picture_9" },
   -- The attic's jigsaw: its nine pieces, row by row.
   { Name = "jigsaw", Item = "attic_jigsaw_1" },
   { Name = "jigsaw", Item = "attic_jigsaw_2" },
   { Name = "jigsaw", Item = "attic_jigsaw_3" },
   { Name = "jigsaw", Item = "attic_jigsaw_4" },
   { Name = "jigsaw", Item = "attic_jigsaw_5" },
   { Name = "jigsaw", Item = "attic_jigsaw_6" },
   { Name = "jigsaw", Item = "attic_jigsaw_7" },
   { Name = "jigsaw", Item = "attic_jigsaw_8" },
   { Name = "jigsaw", Item = "attic_jigsaw_9" },
   -- The attic's sign: three pots of paint, and the four boards, each with
   -- its colour and starting white (no paint: no tint).
   { Name = "attic_paint", Item = "attic_paint_pot_red", CustomData = "source[red]" },
   { Name = "attic_paint", Item = "attic_paint_pot_blue", CustomData = "source[blue]" },
   { Name = "attic_paint", Item = "attic_paint_pot_yellow", CustomData = "source[yellow]" },
   { Name = "attic_paint", Item = "attic_paint_board_1", CustomData = "red,white" },
   { Name = "attic_paint", Item = "attic_paint_board_2", CustomData = "yellow,white" },
   { Name = "attic_paint", Item = "attic_paint_board_3", CustomData = "blue,white" },
   { Name = "attic_paint", Item = "attic_paint_board_4", CustomData = "red,white" },
   -- The attic's sliding box: its eight tiles, row by row.
   { Name = "attic_slide", Item = "attic_slide_1" },
   { Name = "attic_slide", Item = "attic_slide_2" },
   { Name = "attic_slide", Item = "attic_slide_3" },
   { Name = "attic_slide", Item = "attic_slide_4" },
   { Name = "attic_slide", Item = "attic_slide_5" },
   { Name = "attic_slide", Item = "attic_slide_6" },
   { Name = "attic_slide", Item = "attic_slide_7" },
   { Name = "attic_slide", Item = "attic_slide_8" },
   -- The gallery's board of pegs: each peg's home place (layouts/gallery_links.lua).
   { Name = "gallery_links", Item = "gallery_links/peg_1.png", CustomData = "1" },
   { Name = "gallery_links", Item = "gallery_links/peg_2.png", CustomData = "2" },
   { Name = "gallery_links", Item = "gallery_links/peg_3.png", CustomData = "3" },
   { Name = "gallery_links", Item = "gallery_links/peg_4.png", CustomData = "4" },
   -- The attic's dominoes: the two start tiles of its close-up (their
   -- values in CustomData, "a|b"), then the six tiles of the pool, named by
   -- their sprites (ui/sprites.lua), one of each dealt into the tray.
   { Name = "attic_dominoes", Item = "attic_dominoes_start_1", CustomData = "3|5" },
   { Name = "attic_dominoes", Item = "attic_dominoes_start_2", CustomData = "6|1" },
   { Name = "attic_dominoes", Item = "domino_5_2", CustomData = "5|2" },
   { Name = "attic_dominoes", Item = "domino_4_3", CustomData = "4|3" },
   { Name = "attic_dominoes", Item = "domino_2_6", CustomData = "2|6" },
   { Name = "attic_dominoes", Item = "domino_6_6", CustomData = "6|6" },
   { Name = "attic_dominoes", Item = "domino_1_4", CustomData = "1|4" },
   { Name = "attic_dominoes", Item = "domino_2_2", CustomData = "2|2" },
   -- The workbench: the oil is picked up, the rag and the rusted hinge
   -- take drops, and the hinge's board is a surface for what is made on it.
   { Name = "attic_bench", Item = "attic_bench_oil", CustomData = "src,id[oil]" },
   { Name = "attic_bench", Item = "attic_bench_rag", CustomData = "id[rag]" },
   { Name = "attic_bench", Item = "attic_bench_oily_rag", CustomData = "src,id[oily_rag],combi[rag+oil]" },
   { Name = "attic_bench", Item = "attic_bench_hinge", CustomData = "id[hinge],single_active", IsStatic = true },
   { Name = "attic_bench", Item = "attic_bench_hinge_free",
     CustomData = "id[hinge_free],combi[hinge+oily_rag],correct" },
   -- The pile of books: each book's group is its colour.
   { Name = "attic_books", Item = "attic_books_red_1", CustomData = "red" },
   { Name = "attic_books", Item = "attic_books_red_2", CustomData = "red" },
   { Name = "attic_books", Item = "attic_books_red_3", CustomData = "red" },
   { Name = "attic_books", Item = "attic_books_green_1", CustomData = "green" },
   { Name = "attic_books", Item = "attic_books_green_2", CustomData = "green" },
   { Name = "attic_books", Item = "attic_books_green_3", CustomData = "green" },
   -- The gallery's star chart: a star on every place of layouts/gallery_stars.lua.
   { Name = "gallery_stars", Item = "gallery_stars/star.png" },
   -- The gallery's frame of a figure: its figures, traced one after another,
   -- each with the layout of its outline.
   { Name = "gallery_trace", Item = "gallery_trace_square", CustomData = "gallery_trace_1" },
   { Name = "gallery_trace", Item = "gallery_trace_box", CustomData = "gallery_trace_2" },
   -- The trunk's code, its keys (each enters its colour), the windows, back and enter.
   { Name = "attic_keypad", Item = "attic_keypad_plate", CustomData = "password[4,2,6,1]" },
   { Name = "attic_keypad", Item = "attic_keypad_key_1", CustomData = "node[id['1']]" },
   { Name = "attic_keypad", Item = "attic_keypad_key_2", CustomData = "node[id['2']]" },
   { Name = "attic_keypad", Item = "attic_keypad_key_3", CustomData = "node[id['3']]" },
   { Name = "attic_keypad", Item = "attic_keypad_key_4", CustomData = "node[id['4']]" },
   { Name = "attic_keypad", Item = "attic_keypad_key_5", CustomData = "node[id['5']]" },
   { Name = "attic_keypad", Item = "attic_keypad_key_6", CustomData = "node[id['6']]" },
   { Name = "attic_keypad", Item = "attic_keypad_disp_1", CustomData = "disp" },
   { Name = "attic_keypad", Item = "attic_keypad_disp_2", CustomData = "disp" },
   { Name = "attic_keypad", Item = "attic_keypad_disp_3", CustomData = "disp" },
   { Name = "attic_keypad", Item = "attic_keypad_disp_4", CustomData = "disp" },
   { Name = "attic_keypad", Item = "attic_keypad_back", CustomData = "trigger[back]" },
   { Name = "attic_keypad", Item = "attic_keypad_enter", CustomData = "trigger" },
   -- The gallery's music stand: a melody per round, two notes, three columns and the bell.
   { Name = "gallery_notes", Item = "gallery_notes_sheet", CustomData = "notes[gallery_rise]", RoundMin = 1, RoundMax = 1 },
   { Name = "gallery_notes", Item = "gallery_notes_sheet", CustomData = "notes[gallery_fall]", RoundMin = 2, RoundMax = 2 },
   { Name = "gallery_notes", Item = "gallery_notes_note_1", CustomData = "node" },
   { Name = "gallery_notes", Item = "gallery_notes_note_2", CustomData = "node" },
   { Name = "gallery_notes", Item = "gallery_notes_low", CustomData = "guide[note_low]" },
   { Name = "gallery_notes", Item = "gallery_notes_mid", CustomData = "guide[note_mid]" },
   { Name = "gallery_notes", Item = "gallery_notes_high", CustomData = "guide[note_high]" },
   { Name = "gallery_notes", Item = "gallery_notes_bell", CustomData = "trigger" },
   -- The gallery's tangle of strings: a knot on each place of its layouts
   -- (layouts/gallery_untangle.lua, gallery_untangle_2.lua); the fifth knot
   -- only in the second round.
   { Name = "gallery_untangle", Item = "gallery_untangle/knot_1.png", CustomData = "1" },
   { Name = "gallery_untangle", Item = "gallery_untangle/knot_2.png", CustomData = "2" },
   { Name = "gallery_untangle", Item = "gallery_untangle/knot_3.png", CustomData = "3" },
   { Name = "gallery_untangle", Item = "gallery_untangle/knot_4.png", CustomData = "4" },
   { Name = "gallery_untangle", Item = "gallery_untangle/knot_5.png", CustomData = "5", RoundMin = 2, RoundMax = 2 },
   -- The attic's ink-covered pane (ink blot demo): the ink, and the view behind.
   { Name = "attic_pane", Item = "attic_pane_ink", CustomData = "from" },
   { Name = "attic_pane", Item = "attic_pane_view", CustomData = "to" },
   -- The attic's old balance (attic scales): group|weight, and the beam that tilts.
   -- The right pan comes first: the beam turns towards the heavier pan.
   { Name = "attic_scales", Item = "attic_scales_w6", CustomData = "right|6" },
   { Name = "attic_scales", Item = "attic_scales_w1", CustomData = "left|1" },
   { Name = "attic_scales", Item = "attic_scales_w2", CustomData = "left|2" },
   { Name = "attic_scales", Item = "attic_scales_w3", CustomData = "left|3" },
   { Name = "attic_scales", Item = "attic_scales_beam" },
   -- The attic's clockmaker's board: each dial is picked by its hand's timer.
   { Name = "attic_clocks", Item = "attic_clocks_dial_1", IsStatic = 1, RoundMin = 1, RoundMax = 1,
     Params = "UseTimer['attic_clocks_hand_1']" },
   { Name = "attic_clocks", Item = "attic_clocks_dial_2", IsStatic = 1, RoundMin = 1, RoundMax = 1,
     Params = "UseTimer['attic_clocks_hand_2']" },
   { Name = "attic_clocks", Item = "attic_clocks_dial_3", IsStatic = 1, RoundMin = 2, RoundMax = 2,
     Params = "UseTimer['attic_clocks_hand_3']" },
   { Name = "attic_clocks", Item = "attic_clocks_hand_1", RoundMin = 1, RoundMax = 1,
     Params = "Timer['rotate'],Angle1[315],Angle2[45],Time[4.0]" },
   { Name = "attic_clocks", Item = "attic_clocks_hand_2", RoundMin = 1, RoundMax = 1,
     Params = "Timer['rotate'],Angle1[315],Angle2[45],Time[5.0]" },
   { Name = "attic_clocks", Item = "attic_clocks_hand_3", RoundMin = 2, RoundMax = 2,
     Params = "Timer['rotate'],Angle1[315],Angle2[45],Time[3.0]" },
   -- The path, potion, scale and trigger swap puzzles of the cabinet, the attic,
   -- the gallery and the garden (swap puzzles).
   { Name = "cabinet_potions", Item = "cabinet_potions_red", AppData = "weight[2]" },
   { Name = "cabinet_potions", Item = "cabinet_potions_blue", AppData = "weight[5]" },
   { Name = "cabinet_potions", Item = "cabinet_potions_green", AppData = "weight[3]" },
   { Name = "cabinet_potions", Item = "cabinet_potions_flask", AppData = "indicator[]" },
   { Name = "cabinet_potions", Item = "cabinet_potions_drain", AppData = "indicator[reset]" },
   { Name = "cabinet_potions", Item = "cabinet_potions_level1", AppData = "indicator[layer1]" },
   { Name = "cabinet_potions", Item = "cabinet_potions_level2", AppData = "indicator[layer2]" },
   { Name = "cabinet_potions", Item = "cabinet_potions_level3", AppData = "indicator[layer3]" },
   { Name = "attic_beam", Item = "attic_beam_w2", CustomData = "left|2" },
   { Name = "attic_beam", Item = "attic_beam_w4", CustomData = "left|4" },
   { Name = "attic_beam", Item = "attic_beam_w1", CustomData = "right|1" },
   { Name = "attic_beam", Item = "attic_beam_w5", CustomData = "right|5" },
   { Name = "attic_beam", Item = "attic_beam_bar" },
   { Name = "gallery_rails", Item = "gallery_rails_car_1" },
   { Name = "gallery_rails", Item = "gallery_rails_car_2" },
   { Name = "gallery_rails", Item = "gallery_rails_car_3" },
   { Name = "gallery_rails", Item = "gallery_rails_car_4" },
   { Name = "gallery_rails", Item = "gallery_rails_switch_1", CustomData = "switch[1,2|3,4]",
     AppData = "gallery_rails_lamp_1,gallery_rails_lamp_power" },
   { Name = "gallery_rails", Item = "gallery_rails_switch_2", CustomData = "switch[2,3|4,1]",
     AppData = "gallery_rails_lamp_2,gallery_rails_lamp_power" },
   { Name = "garden_dials", Item = "garden_dials_moon_1", Params = "group[moon],id[a]" },
   { Name = "garden_dials", Item = "garden_dials_moon_2", Params = "group[moon],id[b]" },
   { Name = "garden_dials", Item = "garden_dials_sun", Params = "group[sun],id[c]" },
   { Name = "garden_dials", Item = "garden_dials_star", Params = "group[star],id[d]" },
   { Name = "garden_dials", Item = "garden_dials_leaf", Params = "group[leaf],id[e]" },
   { Name = "garden_dials", Item = "garden_dials_lever_left", Params = "trigger[a,b,c]" },
   { Name = "garden_dials", Item = "garden_dials_lever_right", Params = "trigger[c,d,e]" },
   -- The garden's hedge maze and sliding stone: each token's start, goal
   -- (layouts/garden_maze.lua, garden_slide.lua) and the maze's trail.
   { Name = "garden_maze", Item = "garden_maze/token.png", CustomData = "1", Params = "wp[9],linefx[garden_maze/trail.png]" },
   { Name = "garden_slide", Item = "garden_slide/stone.png", CustomData = "1", Params = "wp[9]" },
   -- The attic's lamp maze: two pegs and the places that light each lamp
   -- (layouts/attic_lamps.lua).
   { Name = "attic_lamps", Item = "attic_lamps/peg_1.png", CustomData = "1", Params = "wp[3]" },
   { Name = "attic_lamps", Item = "attic_lamps/peg_2.png", CustomData = "2", Params = "wp[5]" },
   { Name = "attic_lamps", Item = "attic_lamps_lamp_a", CustomData = "indicator[3]" },
   { Name = "attic_lamps", Item = "attic_lamps_lamp_b", CustomData = "indicator[5]" },
   -- The gallery's album: its pages, the arrows that turn them and the
   -- pictures of each page.
   { Name = "gallery_album", Item = "gallery_album_page_1", CustomData = "tab:page_1" },
   { Name = "gallery_album", Item = "gallery_album_page_2", CustomData = "tab:page_2" },
   { Name = "gallery_album", Item = "gallery_album_page_3", CustomData = "tab:page_3" },
   { Name = "gallery_album", Item = "gallery_album_left", CustomData = "trig:left" },
   { Name = "gallery_album", Item = "gallery_album_right", CustomData = "trig:right" },
   { Name = "gallery_album", Item = "gallery_album_1", CustomData = "picture:page_1" },
   { Name = "gallery_album", Item = "gallery_album_2", CustomData = "picture:page_1" },
   { Name = "gallery_album", Item = "gallery_album_3", CustomData = "picture:page_2" },
   { Name = "gallery_album", Item = "gallery_album_4", CustomData = "picture:page_2" },
   { Name = "gallery_album", Item = "gallery_album_5", CustomData = "picture:page_3" },
   { Name = "gallery_album", Item = "gallery_album_6", CustomData = "picture:page_3" },
   -- The cabinet's timing dial: the dial, clicked by its hand's timer.
   { Name = "cabinet_timer", Item = "cabinet_timer_dial", IsStatic = 1, Params = "UseTimer['cabinet_timer_hand']" },
   { Name = "cabinet_timer", Item = "cabinet_timer_hand", Params = "Timer['rotate'],Angle1[315],Angle2[45],Time[4.0]" },
}
