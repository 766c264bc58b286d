Minigames = {
  -- The lock of the study's old chest: a safe dial in a close-up of its own
  -- (chest_lock/chest_lock.lua), worked through the four numbers of
  -- chest_lock/combination.lua, starting at 0. Solving it unlocks the chest,
  -- whose trigger opens it in the study, and leads on to its search.
  { Name = "chest_lock", Type = "combi", Room = "chest_lock", ItemList = "chest_lock",
    CustomData = "chest_lock/combination.lua", UIType = "ui_generic", UIPanel = "chest_lock",
    Parameters = "digits[4],IsCombinationLock,InitialVariation[1]", Param1 = "tries", Value1 = 3,
    CompletedKeyword = "chest_unlocked", NextGame = "chest_search" },
  -- What lies in the old chest, found in a close-up of its inside: two
  -- rounds, listed as a line of text under the scene, where each find flies.
  -- A click on its decoy (the dry leaf, infos/itemlist.lua) counts as a miss.
  { Name = "chest_search", Type = "wy_ho_decoy", Room = "chest_inside", ItemList = "study_search", ItemC = 3,
    Rounds = 2, UIType = "ui_ho", UIPanel = "chest_search", Parameters = "UseText,FoundTransition['found_item_ui']",
    -- Done, sparks run round the chest's hold to a rising run of notes
    -- (effects/chest_search_glow.lua), and the locket found at its bottom
    -- is handed over through the reward popup into the inventory. The
    -- sparks end the first round too.
    EndDelayFX = "graphfx[chest_search_glow:chest_treasure]", RewardItem = "old_locket" },
  -- The memory game on the study's desk: three pairs of cards face down,
  -- under a flex interface with its way back to the study, a skip that
  -- charges, a progress bar and a counter of the pairs. The cards fly in
  -- and flip over (infos/combo_itemanims.lua); a matched pair flies to the
  -- found row on the left.
  { Name = "desk_memory", Type = "col_memory", Room = "desk_cards", Layout = "desk_cards", ItemList = "desk_cards",
    ItemC = 3, UIType = "flexui[desk_cards]", UIPanel = "desk_cards", ItemAnim = "combo", CustomData = "desk_cards_hint",
    Parameters = "CloseTime[0.8],EnableAnimation" },
  -- The gallery's window: its three charms ring a tune of two notes, then
  -- of three; the player clicks them back in the same order.
  { Name = "charm_tune", Type = "simonsays", Room = "gallery", UIType = "ui_simonsays", ItemList = "charm_tune",
    ItemC = 2, Rounds = 2, Param1 = "RoundScaling", Value1 = 1, CompletedKeyword = "charm_tune_played" },
  -- The note pinned below the study's fireplace, read in a close-up of its
  -- own: its two lines tell the order of the cipher box's keys. Opened,
  -- it counts as read.
  { Name = "study_note", Type = "note", Room = "study_note", UIType = "ui_generic", UIPanel = "study_note",
    OnStart = "study_note_read" },
  -- The cipher box above the old chest: the moon, the star and the sun
  -- pressed in the note's order open it. A pressed key flips to its lit
  -- face and back, and shows in the next window; a wrong code stays in the
  -- windows until the clear button blanks them.
  { Name = "study_cipher", Type = "codesequence", Room = "study_cipher", ItemList = "study_cipher", ItemC = 3,
    UIType = "ui_generic", UIPanel = "study_cipher", ItemAnim = "flipimage_v", ResetItem = "study_cipher_clear",
    Parameters = "CustomSprite,DisableDemo,DisableMessage", CompletedKeyword = "study_cipher_open" },
  -- The lock of the gate in the garden's wall: three lamps, two levers, each
  -- lever flips two lamps; lighting all three opens the gate in the garden.
  { Name = "garden_lamps", Type = "combi_switch", Room = "garden_gate_lock", ItemList = "garden_lamps",
    UIType = "ui_generic", UIPanel = "garden_lamps", CompletedKeyword = "garden_gate_open" },
  -- The torn picture on the attic's wall, put right in a close-up of its
  -- own: nine pieces dealt exchanged and turned; two clicks exchange two
  -- pieces, a click on the piece picked turns it a quarter round. Left
  -- half done it comes back as it was; solved, the picture hangs whole.
  { Name = "attic_picture", Type = "pictureswap", Room = "attic_picture", ItemList = "attic_picture",
    UIType = "ui_generic", UIPanel = "attic_picture", Parameters = "EnableRotate",
    CompletedKeyword = "attic_picture_whole" },
  -- The box of pieces in the attic, opened in a close-up of its own: nine
  -- pieces scattered over the table's places are dragged onto the board;
  -- one dropped anywhere but its place goes back where it was scattered.
  { Name = "jigsaw", Type = "jigsaw", Room = "attic_jigsaw", ItemList = "jigsaw", Layout = "attic_jigsaw",
    UIType = "ui_generic", UIPanel = "attic_jigsaw", Parameters = "EnableDragReturn",
    CompletedKeyword = "attic_jigsaw_done" },
  -- The attic's sign, painted in a close-up of its own: a click on a pot
  -- takes up its colour, a click on a board paints it; each board starts
  -- unpainted and has one colour of its own. Left half painted it comes
  -- back as it was.
  { Name = "attic_paint", Type = "colordrop", Room = "attic_paint", ItemList = "attic_paint",
    UIType = "ui_generic", UIPanel = "attic_paint", Parameters = "ColorOnly,PropertyAsImage",
    CompletedKeyword = "attic_sign_painted" },
  -- The sliding box in the attic, opened in a close-up of its own: eight
  -- tiles of a picture slid about through the one empty cell of the lid
  -- are slid back until the picture is whole.
  { Name = "attic_slide", Type = "pictureslide", Room = "attic_slide", ItemList = "attic_slide",
    UIType = "ui_generic", UIPanel = "attic_slide", CompletedKeyword = "attic_slide_done" },
  -- The gallery's board of pegs and strings, in a close-up of its own: four
  -- pegs on a ring of five places joined by strings, shuffled by slides;
  -- a peg slides along a string into the free place until each is home.
  { Name = "gallery_links", Type = "linkpuzzle", Room = "gallery_links", ItemList = "gallery_links",
    Layout = "gallery_links", CustomData = "gallery_links/string.png", UIType = "ui_generic",
    UIPanel = "gallery_links", Parameters = "EmptyID[5]", CompletedKeyword = "gallery_links_done" },
  -- The box of dominoes in the attic, opened in a close-up of its own: two
  -- start tiles lie on the table and six tiles are dealt into the tray; a
  -- tile dragged next to an end with the same value is laid there, a click
  -- on a carried tile turns it a quarter round, and a glow shows where the
  -- carried tile fits.
  { Name = "attic_dominoes", Type = "dominoes", Room = "attic_dominoes", ItemList = "attic_dominoes",
    Layout = "attic_dominoes", UIType = "ui_generic", UIPanel = "attic_dominoes",
    Parameters = "HintImage['domino_hint']", CompletedKeyword = "attic_dominoes_done" },
  -- The attic's workbench, in a close-up of its own: oil dropped on the
  -- rag makes an oily rag, the oily rag dropped on the rusted hinge frees
  -- it, and a click on the freed hinge shows it done.
  { Name = "attic_bench", Type = "drop_combi", Room = "attic_bench", ItemList = "attic_bench",
    UIType = "ui_generic", UIPanel = "attic_bench", CompletedKeyword = "attic_hinge_freed" },
  -- The attic's pile of books, in a close-up of its own: the pile comes
  -- shuffled, a click lays a book on top, and it is tidy once each colour
  -- lies together.
  { Name = "attic_books", Type = "layergroup", Room = "attic_books", ItemList = "attic_books",
    UIType = "ui_generic", UIPanel = "attic_books", CompletedKeyword = "attic_books_tidy" },
  -- The gallery's star chart: six stars joined dot to dot round the figure,
  -- in the order of their numbers, either way round.
  { Name = "gallery_stars", Type = "connect_dots", Room = "gallery_stars", ItemList = "gallery_stars",
    Layout = "gallery_stars", CustomData = "gallery_stars/line.png", UIType = "ui_generic",
    UIPanel = "gallery_stars", Parameters = "PathSize[6]", CompletedKeyword = "gallery_stars_done" },
  -- The gallery's frame of a figure, in a close-up of its own: a square and
  -- then a wide box, each traced in chalk along its outline; the figure
  -- being traced is kept when the game is left.
  { Name = "gallery_trace", Type = "traceline", Room = "gallery_trace", ItemList = "gallery_trace",
    CustomData = "gallery_trace/chalk.png", UIType = "ui_generic", UIPanel = "gallery_trace",
    CompletedKeyword = "gallery_trace_done" },
  -- The lock of the attic's travelling trunk: a keypad of six coloured keys
  -- whose four-colour code opens the trunk; a wrong code empties the windows.
  { Name = "attic_keypad", Type = "password", Room = "attic_keypad", ItemList = "attic_keypad",
    UIType = "ui_generic", UIPanel = "attic_keypad", CompletedKeyword = "attic_trunk_open" },
  -- The gallery's music stand: two rounds, each a melody of two notes slid
  -- onto the sheet's columns and played back on the bell.
  { Name = "gallery_notes", Type = "musicnotes", Room = "gallery_notes", ItemList = "gallery_notes", Rounds = 2,
    UIType = "ui_generic", UIPanel = "gallery_notes", Parameters = "Vertical",
    CompletedKeyword = "gallery_notes_played" },
  -- The gallery's tangle of strings, in a close-up of its own: two rounds,
  -- each a few knots joined by strings that cross; the knots are dragged
  -- until no two strings cross. The hint shows the untangled places for a
  -- moment; the round reached is kept when the game is left.
  { Name = "gallery_untangle", Type = "untangle", Room = "gallery_untangle", ItemList = "gallery_untangle",
    Rounds = 2, Layout = "gallery_untangle", CustomData = "gallery_untangle/string.png", UIType = "ui_generic",
    UIPanel = "gallery_untangle", Parameters = "UseLayoutHint,DarkenIntersect",
    CompletedKeyword = "gallery_untangle_done" },
  -- The ink-covered pane of the attic's window (ink blot demo): the ink is
  -- rubbed off the glass in blots until the view behind shows.
  { Name = "attic_pane", Type = "inkblot", Room = "attic_pane", ItemList = "attic_pane",
    CustomData = "attic_pane/blot.png", UIType = "ui_generic", UIPanel = "attic_pane",
    CompletedKeyword = "attic_pane_clear" },
  -- The gallery's card table, in a close-up of its own: three peaks of
  -- cards (infos/tripeaks.lua, "gallery_peaks") played off onto the pile.
  { Name = "gallery_cards", Type = "tripeaks", Room = "gallery_cards", CustomData = "gallery_peaks",
    UIType = "ui_generic", UIPanel = "gallery_cards", CompletedKeyword = "gallery_cards_won" },
  -- The attic's old balance (attic scales): four weights dealt about two
  -- pans; exchanges between the pans until the beam hangs level, where it
  -- is seen a few seconds before the close-up closes.
  { Name = "attic_scales", Type = "scaleindswap", Room = "attic_scales", ItemList = "attic_scales",
    UIType = "ui_generic", UIPanel = "attic_scales", Parameters = "ScaleAngle[25],TurnSpeed[30],Alignment[1]",
    WinDelay = 3, CompletedKeyword = "attic_scales_level" },
  -- The gallery's tiled floor panel (gallery_pipes): two rounds of pipe
  -- tiles, each read from its own layout (layouts/gallery_pipes_001.lua,
  -- _002.lua), exchanged until a pipe runs from the start to the stop.
  { Name = "gallery_pipes", Type = "linkswap", Room = "gallery_pipes", Rounds = 2, Parameters = "NoRotate",
    UIType = "ui_generic", UIPanel = "gallery_pipes", CompletedKeyword = "gallery_pipes_done" },
  -- The attic's clockmaker's board: two rounds of dials, each to be clicked
  -- while its hand points up (between 315 and 45 degrees); a click at any
  -- other time starts the round again. The round is kept when the board is left.
  { Name = "attic_clocks", Type = "timer", Room = "attic_clocks", ItemList = "attic_clocks", ItemC = 3,
    Rounds = 2, UIType = "ui_generic", UIPanel = "attic_clocks", CompletedKeyword = "attic_clocks_done" },
  -- The gallery's tangram tray: seven pieces, scattered round the table,
  -- dragged and turned until they fill the block of squares
  -- (infos/tangram.lua, tangram/gallery_tangram.lua).
  { Name = "gallery_tangram", Type = "tangram", Room = "gallery_tangram", Layout = "gallery_tangram",
    CustomData = "gallery_tangram", UIType = "ui_generic", UIPanel = "gallery_tangram",
    CompletedKeyword = "gallery_tangram_done" },
  -- The gallery's mosaic, laid by the numbers of its rows and columns, and
  -- the attic's floorboards, polished along in runs; each lays out its
  -- board from its grid file (layouts/gallery_mosaic_1.lua, attic_floor_1.lua).
  { Name = "gallery_mosaic", Type = "picross", Room = "gallery_mosaic", UIType = "ui_generic",
    UIPanel = "gallery_mosaic", CompletedKeyword = "gallery_mosaic_done" },
  { Name = "attic_floor", Type = "fillgrid", Room = "attic_floor", UIType = "ui_generic", UIPanel = "attic_floor",
    CompletedKeyword = "attic_floor_done" },
  -- The swap puzzles (swap puzzles): the cabinet's potions, exchanged until
  -- each bottle stands over its label, poured into the flask heaviest at the
  -- bottom; the attic's beam balance, weights exchanged between the pans until
  -- the beam hangs level; the gallery's railway, carriages sent along the
  -- tracks the switch in force opens; the garden's dials, stones turned round
  -- their rings by the levers until each lies on its sign.
  { Name = "cabinet_potions", Type = "wy_potionswap", Room = "cabinet_potions", ItemList = "cabinet_potions",
    UIType = "ui_generic", UIPanel = "cabinet_potions", WinDelay = 2, CompletedKeyword = "cabinet_potions_sorted" },
  { Name = "attic_beam", Type = "wy_scaleswap", Room = "attic_beam", ItemList = "attic_beam",
    UIType = "ui_generic", UIPanel = "attic_beam", Parameters = "Alignment[1]", WinDelay = 2,
    CompletedKeyword = "attic_beam_level" },
  { Name = "gallery_rails", Type = "wy_pathswap", Room = "gallery_rails", ItemList = "gallery_rails",
    Layout = "gallery_rails", UIType = "ui_generic", UIPanel = "gallery_rails",
    CompletedKeyword = "gallery_rails_done" },
  { Name = "garden_dials", Type = "wy_triggerswap", Room = "garden_dials", ItemList = "garden_dials",
    UIType = "ui_generic", UIPanel = "garden_dials", CompletedKeyword = "garden_dials_done" },
  -- The attic's puzzle close-up (attic_puzzles): the lever and the two tiles of
  -- its boards are physical puzzles (puzzle/attic_lever.lua, attic_tiles.lua);
  -- the close-up ends once both are solved.
  { Name = "attic_puzzles", Type = "puzzle", Room = "attic_puzzles", UIType = "ui_generic",
    UIPanel = "attic_puzzles", CompletedKeyword = "attic_puzzles_done" },
  -- The garden's hedge maze, walked path by path by the arrow buttons at
  -- the token without crossing its own trail, and its sliding stone, which
  -- slides as far as its groove goes (layouts/garden_maze.lua, garden_slide.lua).
  { Name = "garden_maze", Type = "wy_pathmaze", Room = "garden_maze", ItemList = "garden_maze",
    Layout = "garden_maze", CustomData = "garden_maze/path.png", UIType = "ui_generic", UIPanel = "garden_maze",
    Parameters = "EmptySlots['2+3+4+5+6+7+8+9']", CompletedKeyword = "garden_maze_done" },
  { Name = "garden_slide", Type = "wy_pathpuzzle", Room = "garden_slide", ItemList = "garden_slide",
    Layout = "garden_slide", CustomData = "garden_slide/groove.png", UIType = "ui_generic", UIPanel = "garden_slide",
    Parameters = "EmptySlots['2+3+4+5+6+7+8+9']", CompletedKeyword = "garden_slide_done" },
  -- The attic's lamp maze: pegs slid along the strings light a lamp each on
  -- its place; both lamps lit solve it (layouts/attic_lamps.lua).
  { Name = "attic_lamps", Type = "wy_linkmaze", Room = "attic_lamps", ItemList = "attic_lamps",
    Layout = "attic_lamps", CustomData = "attic_lamps/string.png", UIType = "ui_generic", UIPanel = "attic_lamps",
    Parameters = "EmptySlots['3+4+5']", CompletedKeyword = "attic_lamps_done" },
  -- The gallery's album: a carousel of three pages turned by the arrows,
  -- two pictures to lay on each; a picture dropped off its place goes back.
  { Name = "gallery_album", Type = "wy_tabbed_jigsaw", Room = "gallery_album", ItemList = "gallery_album",
    Layout = "gallery_album", UIType = "ui_generic", UIPanel = "gallery_album", Parameters = "EnableDragReturn",
    CompletedKeyword = "gallery_album_done" },
  -- The cabinet's timing dial: the dial clicked while its hand points up;
  -- a clip answers each click, good or bad (its room's video items
  -- cabinet_timer_correct and cabinet_timer_wrong).
  { Name = "cabinet_timer", Type = "wytiming", Room = "cabinet_timer", ItemList = "cabinet_timer", ItemC = 1,
    UIType = "ui_generic", UIPanel = "cabinet_timer", CompletedKeyword = "cabinet_timer_done" },
  -- The designers' examples: one close-up for each kind no puzzle of the demo plays (example_*).
  { Name = "example_partswap", Type = "partswap", Room = "example_partswap", ItemList = "example_partswap",
    UIType = "ui_generic", UIPanel = "example_closeup" },
  { Name = "example_initswap", Type = "initswap", Room = "example_initswap", ItemList = "example_initswap",
    UIType = "ui_generic", UIPanel = "example_closeup" },
  { Name = "example_groupswap", Type = "groupswap", Room = "example_groupswap", ItemList = "example_groupswap",
    UIType = "ui_generic", UIPanel = "example_closeup" },
  { Name = "example_uniqueswap", Type = "uniqueswap", Room = "example_uniqueswap", ItemList = "example_uniqueswap",
    UIType = "ui_generic", UIPanel = "example_closeup" },
  { Name = "example_scaleswap", Type = "scaleswap", Room = "example_scaleswap", ItemList = "example_scaleswap",
    UIType = "ui_generic", UIPanel = "example_closeup", Parameters = "Alignment[1]" },
  { Name = "example_pathswap", Type = "pathswap", Room = "example_pathswap", ItemList = "example_pathswap",
    Layout = "example_pathswap", UIType = "ui_generic", UIPanel = "example_closeup" },
  { Name = "example_triggerswap", Type = "triggerswap", Room = "example_triggerswap",
    ItemList = "example_triggerswap", UIType = "ui_generic", UIPanel = "example_closeup" },
  { Name = "example_linkmaze", Type = "linkmaze", Room = "example_linkmaze", ItemList = "example_linkmaze",
    Layout = "example_linkmaze", CustomData = "example_linkmaze/string.png", UIType = "ui_generic",
    UIPanel = "example_closeup", Parameters = "EmptySlots['3+4+5']" },
  { Name = "example_ordered_jigsaw", Type = "ordered_jigsaw", Room = "example_ordered_jigsaw",
    ItemList = "example_ordered_jigsaw", Layout = "example_ordered_jigsaw", UIType = "ui_generic",
    UIPanel = "example_closeup" },
  { Name = "example_multiround_jigsaw", Type = "multiround_jigsaw", Room = "example_multiround_jigsaw",
    ItemList = "example_multiround_jigsaw", Layout = "example_multiround_jigsaw", UIType = "ui_generic",
    UIPanel = "example_closeup" },
  { Name = "example_jigsaw_sort", Type = "jigsaw_sort", Room = "example_jigsaw_sort",
    ItemList = "example_jigsaw_sort", Layout = "example_jigsaw_sort", UIType = "ui_generic",
    UIPanel = "example_closeup" },
  { Name = "example_tabbed_jigsaw", Type = "tabbed_jigsaw", Room = "example_tabbed_jigsaw",
    ItemList = "example_tabbed_jigsaw", Layout = "example_tabbed_jigsaw", UIType = "ui_generic",
    UIPanel = "example_closeup", Parameters = "EnableDragReturn" },
  { Name = "example_scroll_jigsaw", Type = "scroll_jigsaw", Room = "example_scroll_jigsaw",
    ItemList = "example_scroll_jigsaw", Layout = "example_scroll_jigsaw", UIType = "ui_generic",
    UIPanel = "example_closeup", Parameters = "EnableDragReturn" },
  { Name = "example_cube_jigsaw", Type = "cube_jigsaw", Room = "example_cube_jigsaw",
    ItemList = "example_cube_jigsaw", Layout = "example_cube_jigsaw", UIType = "ui_generic",
    UIPanel = "example_closeup", Parameters = "EnableDragReturn" },
  { Name = "example_inkblot_h", Type = "inkblot_h", Room = "example_inkblot_h", ItemList = "example_inkblot_h",
    CustomData = "example_inkblot_h/blot.png", UIType = "ui_generic", UIPanel = "example_closeup" },
  { Name = "example_inkblot_v", Type = "inkblot_v", Room = "example_inkblot_v", ItemList = "example_inkblot_v",
    CustomData = "example_inkblot_v/blot.png", UIType = "ui_generic", UIPanel = "example_closeup" },
  { Name = "example_colorblot", Type = "colorblot", Room = "example_colorblot", ItemList = "example_colorblot",
    CustomData = "example_colorblot/blot.png", UIType = "ui_generic", UIPanel = "example_closeup" },
  { Name = "example_colordropgroup", Type = "colordropgroup", Room = "example_colordropgroup",
    ItemList = "example_colordropgroup", CustomData = "left[red:1,yellow:1]+right[blue:1,red:1]",
    UIType = "ui_generic", UIPanel = "example_closeup", Parameters = "ColorOnly,PropertyAsImage" },
  { Name = "example_vertmatchslide", Type = "vertmatchslide", Room = "example_vertmatchslide",
    ItemList = "example_vertmatchslide", UIType = "ui_generic", UIPanel = "example_closeup" },
  { Name = "example_unblock", Type = "unblock", Room = "example_unblock", ItemList = "example_unblock",
    UIType = "ui_generic", UIPanel = "example_closeup" },
  { Name = "example_nodepath", Type = "nodepath", Room = "example_nodepath", ItemList = "example_nodepath",
    Layout = "example_nodepath", CustomData = "example_nodepath/line.png", UIType = "ui_generic",
    UIPanel = "example_closeup", Parameters = "StartID[1],EndID[4]" },
  { Name = "example_node_infect", Type = "node_infect", Room = "example_node_infect",
    ItemList = "example_node_infect", Layout = "example_node_infect", CustomData = "example_node_infect/line.png",
    UIType = "ui_generic", UIPanel = "example_closeup" },
  { Name = "example_linkmatch", Type = "linkmatch", Room = "example_linkmatch", ItemList = "example_linkmatch",
    Layout = "example_linkmatch", CustomData = "example_linkmatch/string.png", UIType = "ui_generic",
    UIPanel = "example_closeup" },
  { Name = "example_linktrace", Type = "linktrace", Room = "example_linktrace", ItemList = "example_linktrace",
    Layout = "example_linktrace", CustomData = "example_linktrace_string", UIType = "ui_generic",
    UIPanel = "example_closeup" },
  { Name = "example_itemstates", Type = "itemstates", Room = "example_itemstates", ItemList = "example_itemstates",
    UIType = "ui_generic", UIPanel = "example_closeup" },
  { Name = "example_autopicswap", Type = "autopicswap", Room = "example_autopicswap", ItemList = "example_autopicswap",
    UIType = "ui_generic", UIPanel = "example_closeup", Parameters = "Width[3],Height[3]" },
  { Name = "example_multipicswap", Type = "multipicswap", Room = "example_multipicswap", ItemList = "example_multipicswap",
    UIType = "ui_generic", UIPanel = "example_closeup", Parameters = "Width[3],Height[3]" },
  { Name = "example_multipicgroupswap", Type = "multipicgroupswap", Room = "example_multipicgroupswap",
    ItemList = "example_multipicgroupswap", UIType = "ui_generic",
    UIPanel = "example_closeup", Parameters = "Width[3],Height[3]" },
  { Name = "example_multiscaleswap", Type = "multiscaleswap", Room = "example_multiscaleswap",
    ItemList = "example_multiscaleswap", UIType = "ui_generic", UIPanel = "example_closeup" },
  { Name = "example_movescaleswap", Type = "movescaleswap", Room = "example_movescaleswap",
    ItemList = "example_movescaleswap", UIType = "ui_generic", UIPanel = "example_closeup" },
  { Name = "example_spriteswap", Type = "spriteswap", Room = "example_spriteswap", ItemList = "example_spriteswap", UIType = "ui_generic",
    UIPanel = "example_closeup" },
  -- The play screen's HUD: the locket's button opens the keepsake the
  -- study's chest gave up, shown in the study note's close-up; a second
  -- press closes it.
  { Name = "locket_game", Type = "note", Room = "study_note", UIType = "ui_generic", UIPanel = "study_note",
    OnStart = "locket_opened" },
  -- A glance at the study's note (room walk): its start closes the close-up again at once,
  -- as a close-up does that only runs its start; nothing in the story opens it.
  { Name = "study_note_glance", Type = "closeup", Room = "study_note_glance", UIType = "ui_generic",
    UIPanel = "study_note", OnStart = "CLOSE_MINIGAME" },
  -- The chess board on the study's desk (study_chess/study_chess.lua): two
  -- knights and a rook jump to their squares round a stone; the squares the
  -- held piece may jump to are marked, the hint marks a route one square a
  -- second, and the skip sets every piece on its square.
  { Name = "study_chess", Type = "wy_chesslike", Room = "study_chess", ItemList = "study_chess",
    UIType = "ui_generic", UIPanel = "study_chess",
    Parameters = "Width[6],Height[6],GridImage['study_chess/grid.png'],HintTime[1]",
    CompletedKeyword = "study_chess_done" },
  -- The gallery's carousel (item animations): five figures turning round
  -- its stand, each at a speed of its own and either way round; the one
  -- under the pointer slows down. Its flex interface takes one of the HUD's
  -- minigame panels, whose line names the figures to find.
  { Name = "gallery_carousel", Type = "ho_normal", Room = "gallery_carousel", ItemList = "gallery_carousel",
    ItemC = 5, UIType = "flexui[gallery_carousel]", Parameters = "UseText",
    ItemAnim = "orbit3d[Dir[0],MinSpeed[0.06],MaxSpeed[0.1],MinScale[0.7],MaxScale[1.2]]",
    CompletedKeyword = "gallery_carousel_done" },
  -- Hidden-object variants. The gallery's picky customer asks for one of
  -- the three things on its counter at a time, in the list's order, and
  -- the next once it has been found; a click while a find is still flying
  -- does nothing. Served, the customer's round ends with sparks running
  -- round the counter.
  { Name = "gallery_customer", Type = "wy_pickycustomer", Room = "gallery_customer", ItemList = "gallery_customer",
    ItemC = 3, UIType = "ui_ho", UIPanel = "chest_search", Parameters = "UseText,OrderedSet",
    WinRoundFX = "graphfx[chest_search_glow:chest_treasure]" },
  -- The attic's gem chest: three gems, each of which shatters on the list
  -- where it lands (the item transition "found_gem").
  { Name = "attic_gems", Type = "wy_hogems", Room = "attic_gems", ItemList = "attic_gems", ItemC = 3,
    UIType = "ui_ho", UIPanel = "chest_search", Parameters = "UseText" },
  -- The attic's shelf: its three things are chosen in the row of icons and
  -- clicked where they belong; a hint also flies from the icon to the
  -- place and marks the icon.
  { Name = "attic_reverse", Type = "ho_reverse_uiset", Room = "attic_reverse", ItemList = "attic_reverse", ItemC = 3,
    UIType = "ui_horeverse", UIPanel = "attic_reverse", Parameters = "UseIcons" },
}
