-- The demo's rooms: the hall opens the story, a door leads on into the
-- study, whose wall cabinet opens in a close-up of its own, the garden lies
-- behind it, and the attic belongs to the bonus chapter.
Room =
{
   -- A new game's first step into the hall tells the story its painting
   -- tells; the new game's tutorial waits until it is over.
   { Name = "hall", File = "hall/hall.lua", Layout = "hall", EnterKeyword = "visited_hall", Precache = "study",
     Music = "hall_theme", Ambient = "hall", RoomTags = "indoor", OnFirstEnter = "tell_painting_story" },
   -- The study carries the tag "exit" that its door back to the hall asks for.
   { Name = "study", File = "study/study.lua", Layout = "study", EnterKeyword = "visited_study", Precache = "hall",
     Music = "study_theme", Ambient = "study", RoomTags = "indoor,exit", OnLoad = "start_study_clock", OnFirstEnter = "study_first_visit" },
   -- The close-up of the study's wall cabinet, in the wooden frame whose
   -- exit leads back to the study.
   { Name = "cabinet", File = "cabinet/cabinet.lua", Precache = "study", RoomTags = "indoor",
     OnFirstEnter = "cabinet_first_visit", Frame = "wood" },
   { Name = "garden", File = "garden/garden.lua", Layout = "garden", Music = "garden_theme", Ambient = "garden", CanScroll = true, ScrollSpeed = 2.0,
     EnterKeyword = "visited_garden", RoomTags = "outdoor",
     Environment = "garden_breeze", OnLoad = "start_garden_clouds", OnEnter = "arm_garden_snow",
     OnFirstEnter = "garden_first_visit" },
   -- The inside of the study's old chest, where its hidden-object scene is played.
   { Name = "chest_inside", File = "chest_inside/chest_inside.lua", RoomTags = "indoor" },
   -- Up through the garden's hatch: it names no subgame, as the player
   -- carries the main game's items and progress into it.
   { Name = "attic", File = "attic/attic.lua", RoomTags = "indoor", OnEnter = "darken_attic" },
   -- The gallery, through the archway at the study's bottom left: one
   -- exhibit of each kind of room item.
   { Name = "gallery", File = "gallery/gallery.lua", Layout = "gallery", EnterKeyword = "visited_gallery",
     RoomTags = "indoor", OnLoad = "start_gallery_clouds" },
   -- The lock of the study's old chest, opened over the study.
   { Name = "chest_lock", File = "chest_lock/chest_lock.lua", RoomTags = "indoor" },
   -- The cloth of the desk's memory game, opened over the study.
   { Name = "desk_cards", File = "desk_cards/desk_cards.lua", RoomTags = "indoor" },
   -- The study's note and its cipher box, each read or worked in a close-up
   -- over the study.
   { Name = "study_note", File = "study_note/study_note.lua", RoomTags = "indoor" },
   { Name = "attic_picture", File = "attic_picture/attic_picture.lua", RoomTags = "indoor" },
   { Name = "attic_jigsaw", File = "attic_jigsaw/attic_jigsaw.lua", RoomTags = "indoor" },
   { Name = "attic_paint", File = "attic_paint/attic_paint.lua", RoomTags = "indoor" },
   { Name = "attic_slide", File = "attic_slide/attic_slide.lua", RoomTags = "indoor" },
   { Name = "gallery_links", File = "gallery_links/gallery_links.lua", RoomTags = "indoor" },
   { Name = "gallery_trace", File = "gallery_trace/gallery_trace.lua", RoomTags = "indoor" },
   { Name = "study_cipher", File = "study_cipher/study_cipher.lua", RoomTags = "indoor" },
   -- The lamps' lock of the garden's gate, opened over the garden.
   { Name = "garden_gate_lock", File = "garden/gate_lock.lua", RoomTags = "outdoor" },
   -- The travel map's parchment (infos/maps.lua), shown by the map screen.
   { Name = "map", File = "map/map.lua" },
   -- The table of the attic's dominoes, opened over the attic.
   { Name = "attic_dominoes", File = "attic_dominoes/attic_dominoes.lua", RoomTags = "indoor" },
   -- The attic's workbench and its pile of books, each opened over the attic.
   { Name = "attic_bench", File = "attic_bench/attic_bench.lua", RoomTags = "indoor" },
   { Name = "attic_books", File = "attic_books/attic_books.lua", RoomTags = "indoor" },
   -- The gallery's star chart, opened over the gallery.
   { Name = "gallery_stars", File = "gallery_stars/gallery_stars.lua", RoomTags = "indoor" },
   -- The keypad of the attic's trunk, opened over the attic.
   { Name = "attic_keypad", File = "attic_keypad/attic_keypad.lua", RoomTags = "indoor" },
   -- The sheet of the gallery's music stand, opened over the gallery.
   { Name = "gallery_notes", File = "gallery_notes/gallery_notes.lua", RoomTags = "indoor" },
   -- The gallery's tangle of strings, opened over the gallery.
   { Name = "gallery_untangle", File = "gallery_untangle/gallery_untangle.lua", RoomTags = "indoor" },
   -- The ink-covered pane of the attic's window, opened over the attic (ink blot demo).
   { Name = "attic_pane", File = "attic_pane/attic_pane.lua", RoomTags = "indoor" },
   -- The gallery's card table, seen close up.
   { Name = "gallery_cards", File = "gallery_cards/gallery_cards.lua", RoomTags = "indoor" },
   -- The old balance of the attic, opened over the attic (attic scales).
   { Name = "attic_scales", File = "attic_scales/attic_scales.lua", RoomTags = "indoor" },
   -- The pipes of the gallery's tiled floor panel, opened over the gallery (gallery_pipes).
   { Name = "gallery_pipes", File = "gallery_pipes/gallery_pipes.lua", RoomTags = "indoor" },
   -- The clockmaker's board of the attic, opened over the attic.
   { Name = "attic_clocks", File = "attic_clocks/attic_clocks.lua", RoomTags = "indoor" },
   -- The gallery's tangram tray, opened over the gallery.
   { Name = "gallery_tangram", File = "gallery_tangram/gallery_tangram.lua", RoomTags = "indoor" },
   -- The gallery's mosaic and the attic's floorboards, opened over their rooms.
   { Name = "gallery_mosaic", File = "gallery_mosaic/gallery_mosaic.lua", RoomTags = "indoor" },
   { Name = "attic_floor", File = "attic_floor/attic_floor.lua", RoomTags = "indoor" },
   -- The close-ups of the swap puzzles, opened over their rooms (swap puzzles).
   { Name = "cabinet_potions", File = "cabinet_potions/cabinet_potions.lua", RoomTags = "indoor" },
   { Name = "attic_beam", File = "attic_beam/attic_beam.lua", RoomTags = "indoor" },
   { Name = "gallery_rails", File = "gallery_rails/gallery_rails.lua", RoomTags = "indoor" },
   { Name = "garden_dials", File = "garden_dials/garden_dials.lua", RoomTags = "outdoor" },
   -- The attic's puzzle close-up, opened over the attic.
   { Name = "attic_puzzles", File = "attic_puzzles/attic_puzzles.lua", RoomTags = "indoor" },
   -- The garden's hedge maze and sliding stones, opened over the garden.
   { Name = "garden_maze", File = "garden_maze/garden_maze.lua", RoomTags = "outdoor" },
   { Name = "garden_slide", File = "garden_slide/garden_slide.lua", RoomTags = "outdoor" },
   -- The attic's lamp maze, opened over the attic.
   { Name = "attic_lamps", File = "attic_lamps/attic_lamps.lua", RoomTags = "indoor" },
   -- The gallery's album, opened over the gallery.
   { Name = "gallery_album", File = "gallery_album/gallery_album.lua", RoomTags = "indoor" },
   -- The cabinet's timing dial, opened over the cabinet.
   { Name = "cabinet_timer", File = "cabinet_timer/cabinet_timer.lua", RoomTags = "indoor" },
   -- The designers' examples: one close-up for each kind no puzzle of the demo plays (example_*).
   { Name = "example_partswap", File = "example_partswap/example_partswap.lua", RoomTags = "indoor" },
   { Name = "example_initswap", File = "example_initswap/example_initswap.lua", RoomTags = "indoor" },
   { Name = "example_groupswap", File = "example_groupswap/example_groupswap.lua", RoomTags = "indoor" },
   { Name = "example_uniqueswap", File = "example_uniqueswap/example_uniqueswap.lua", RoomTags = "indoor" },
   { Name = "example_scaleswap", File = "example_scaleswap/example_scaleswap.lua", RoomTags = "indoor" },
   { Name = "example_pathswap", File = "example_pathswap/example_pathswap.lua", RoomTags = "indoor" },
   { Name = "example_triggerswap", File = "example_triggerswap/example_triggerswap.lua", RoomTags = "indoor" },
   { Name = "example_linkmaze", File = "example_linkmaze/example_linkmaze.lua", RoomTags = "indoor" },
   { Name = "example_ordered_jigsaw", File = "example_ordered_jigsaw/example_ordered_jigsaw.lua", RoomTags = "indoor" },
   { Name = "example_multiround_jigsaw", File = "example_multiround_jigsaw/example_multiround_jigsaw.lua",
     RoomTags = "indoor" },
   { Name = "example_jigsaw_sort", File = "example_jigsaw_sort/example_jigsaw_sort.lua", RoomTags = "indoor" },
   { Name = "example_tabbed_jigsaw", File = "example_tabbed_jigsaw/example_tabbed_jigsaw.lua", RoomTags = "indoor" },
   { Name = "example_scroll_jigsaw", File = "example_scroll_jigsaw/example_scroll_jigsaw.lua", RoomTags = "indoor" },
   { Name = "example_cube_jigsaw", File = "example_cube_jigsaw/example_cube_jigsaw.lua", RoomTags = "indoor" },
   { Name = "example_inkblot_h", File = "example_inkblot_h/example_inkblot_h.lua", RoomTags = "indoor" },
   { Name = "example_inkblot_v", File = "example_inkblot_v/example_inkblot_v.lua", RoomTags = "indoor" },
   { Name = "example_colorblot", File = "example_colorblot/example_colorblot.lua", RoomTags = "indoor" },
   { Name = "example_colordropgroup", File = "example_colordropgroup/example_colordropgroup.lua", RoomTags = "indoor" },
   { Name = "example_vertmatchslide", File = "example_vertmatchslide/example_vertmatchslide.lua", RoomTags = "indoor" },
   { Name = "example_unblock", File = "example_unblock/example_unblock.lua", RoomTags = "indoor" },
   { Name = "example_nodepath", File = "example_nodepath/example_nodepath.lua", RoomTags = "indoor" },
   { Name = "example_node_infect", File = "example_node_infect/example_node_infect.lua", RoomTags = "indoor" },
   { Name = "example_linkmatch", File = "example_linkmatch/example_linkmatch.lua", RoomTags = "indoor" },
   { Name = "example_linktrace", File = "example_linktrace/example_linktrace.lua", RoomTags = "indoor" },
   { Name = "example_itemstates", File = "example_itemstates/example_itemstates.lua", RoomTags = "indoor" },
   { Name = "example_autopicswap", File = "example_autopicswap/example_autopicswap.lua", RoomTags = "indoor" },
   { Name = "example_multipicswap", File = "example_multipicswap/example_multipicswap.lua", RoomTags = "indoor" },
   { Name = "example_multipicgroupswap", File = "example_multipicgroupswap/example_multipicgroupswap.lua",
     RoomTags = "indoor" },
   { Name = "example_multiscaleswap", File = "example_multiscaleswap/example_multiscaleswap.lua", RoomTags = "indoor" },
   { Name = "example_movescaleswap", File = "example_movescaleswap/example_movescaleswap.lua", RoomTags = "indoor" },
   { Name = "example_spriteswap", File = "example_spriteswap/example_spriteswap.lua", RoomTags = "indoor" },
   -- A glance at the study's note (room walk): a close-up that closes itself as it starts.
   { Name = "study_note_glance", File = "study_note/study_note.lua", RoomTags = "indoor" },
   -- The chess board on the study's desk, close up.
   { Name = "study_chess", File = "study_chess/study_chess.lua", RoomTags = "indoor" },
   -- The gallery's carousel (item animations).
   { Name = "gallery_carousel", File = "gallery_carousel/gallery_carousel.lua", RoomTags = "indoor" },
   -- The collectibles room, shown by the collectibles state (data/achievements_scene).
   { Name = "achievements_scene", File = "achievements_scene/achievements_scene.lua", RoomTags = "indoor" },
   -- The gallery's picky customer and the attic's gem chest, close up (hidden-object variants).
   { Name = "gallery_customer", File = "gallery_customer/gallery_customer.lua", RoomTags = "indoor" },
   { Name = "attic_gems", File = "attic_gems/attic_gems.lua", RoomTags = "indoor" },
   -- The attic's shelf, close up (the reverse hidden-object scene).
   { Name = "attic_reverse", File = "attic_reverse/attic_reverse.lua", RoomTags = "indoor" },
}
