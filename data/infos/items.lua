-- The demo's items: what each one is, where it goes and what it does.
Items =
{
   { Name = "brass_key", Description = "ITEM_BRASS_KEY", IsInventory = true, IsVisible = true, IsActive = true,
     Group = "tools", MetaData = "metal", Tooltip = "TIP_BRASS_KEY", HintID = "key", Priority = 3,
     Cursor = "hand", OnPickup = "SET_KEYWORD[has_key]" },
   { Name = "oil_lamp", Description = "ITEM_OIL_LAMP", IsInventory = true, IsVisible = true, IsActive = true,
     Group = "light", ShowFindMessage = true, IconOffsetX = 0.01, IconOffsetY = -0.02 },
   { Name = "study_door", Description = "ITEM_STUDY_DOOR", IsVisible = true, IsActive = true,
     State = "door_closed", Keyword_Done = "door_open", ConstrainTolerance = 0.5,
     Connections = "brass_key", RoomTags = "exit" },
   -- The coin lies hidden in the study's old chest until the chest opens.
   { Name = "coin", Description = "ITEM_COIN", IsInventory = true, IsVisible = false, IsActive = true,
     IsMultiItem = true, UseIndexedIcon = true, MaxQuantity = 3, Group = "coins", SparkleFX = "sparkle_small" },
   -- The study's chest: its states say what a click does.
   { Name = "old_chest", Description = "ITEM_OLD_CHEST", Tooltip = "ITEM_OLD_CHEST", IsVisible = true,
     IsActive = true, Cursor = "hand", Group = "storage", State = "old_chest_shut" },
   { Name = "ink_pot", Description = "ITEM_INK_POT", IsVisible = true, IsActive = true, Group = "study",
     Properties = "sync[on]" },

   -- The hall: two halves of a key that make the chest's key, an oil can
   -- for the lamp, and the door on to the study, which sticks until the
   -- chest is open. The walls only look on; the painting tells the first
   -- chapter's story when clicked, without naming itself (the pointer rests
   -- on it as the hall opens); the pointer becomes a hand over everything
   -- but the walls, and the hint button points at the finds, the chest and
   -- the lamp.
   { Name = "hall_bg", IsVisible = true, DisableInteraction = true },
   { Name = "hall_painting", IsVisible = true, IsActive = true, Cursor = "hand", OnUse = "tell_painting_story" },
   { Name = "key_bow", Description = "ITEM_KEY_BOW", Tooltip = "ITEM_KEY_BOW", IsInventory = true, IsVisible = true,
     IsActive = true, Cursor = "hand", ShowHint = true, Group = "hall_finds" },
   { Name = "key_blade", Description = "ITEM_KEY_BLADE", Tooltip = "ITEM_KEY_BLADE", IsInventory = true,
     IsVisible = true, IsActive = true, Cursor = "hand", ShowHint = true, Group = "hall_finds" },
   { Name = "oil_can", Description = "ITEM_OIL_CAN", Tooltip = "ITEM_OIL_CAN", IsInventory = true, IsVisible = true,
     IsActive = true, Cursor = "hand", ShowHint = true, Group = "hall_finds" },
   { Name = "chest_key", Description = "ITEM_CHEST_KEY", Tooltip = "ITEM_CHEST_KEY", IsInventory = true,
     IsVisible = true, IsActive = true, Group = "hall_finds" },
   { Name = "hall_chest", Description = "ITEM_HALL_CHEST", Tooltip = "HINT_HALL_CHEST", HintID = "HINT_HALL_CHEST",
     IsVisible = true, IsActive = true, Cursor = "hand", ShowHint = true, State = "hall_chest_locked",
     Keyword_Done = "hall_chest_open" },
   { Name = "hall_lamp", Description = "ITEM_HALL_LAMP", Tooltip = "ITEM_HALL_LAMP", IsVisible = true,
     IsActive = true, Cursor = "hand", ShowHint = true, State = "hall_lamp_dark", Keyword_Done = "hall_lamp_lit" },
   { Name = "hall_door", Description = "ITEM_HALL_DOOR", Tooltip = "ITEM_HALL_DOOR", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "go_study" },

   -- The study: its walls, the door back to the hall, a banner that only
   -- stirs, the scholar, who waves when clicked, and a lever and a dial
   -- that their states drive: a click pulls the lever, which springs back
   -- after a while; once the dial has been turned, the lever stays down.
   { Name = "study_bg", IsVisible = true, DisableInteraction = true },
   { Name = "study_banner", IsVisible = true, DisableInteraction = true, Properties = "anchor['top']" },
   { Name = "scholar", Description = "ITEM_SCHOLAR", Tooltip = "ITEM_SCHOLAR", IsVisible = true, IsActive = true,
     Cursor = "hand", OnUse = "scholar_wave" },
   -- The clock and its wheels turn by themselves (the room's load starts
   -- them). The lamp is dark until the study's first visit lights it, and
   -- rocks when it is clicked; its light on the wall shows once it burns.
   { Name = "study_clock", Description = "ITEM_STUDY_CLOCK", IsVisible = true, DisableInteraction = true },
   { Name = "study_gear_big", IsVisible = true, DisableInteraction = true },
   { Name = "study_gear_small", IsVisible = true, DisableInteraction = true },
   { Name = "study_escapement", IsVisible = true, DisableInteraction = true },
   { Name = "study_hand", IsVisible = true, DisableInteraction = true },
   { Name = "study_lamp", Description = "ITEM_STUDY_LAMP", Tooltip = "ITEM_STUDY_LAMP", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "rock_study_lamp", State = "study_lamp_dark" },
   { Name = "lamp_light", IsVisible = false, DisableInteraction = true },
   { Name = "study_exit", Description = "ITEM_STUDY_EXIT", Tooltip = "ITEM_STUDY_EXIT", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "go_hall", RoomTags = "exit" },
   { Name = "study_garden_door", Description = "ITEM_GARDEN_DOOR", Tooltip = "ITEM_GARDEN_DOOR", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "go_garden" },

   -- The garden: its view (a background scene) only looks on; a band along
   -- the bottom of the screen, as wide as the screen, leads back into the study.
   { Name = "garden_view", IsVisible = true, DisableInteraction = true },
   { Name = "garden_exit", Description = "ITEM_GARDEN_EXIT", Tooltip = "ITEM_GARDEN_EXIT", IsVisible = true,
     IsActive = true, Cursor = "down", Properties = "FillW", OnUse = "go_study" },
   { Name = "study_lever", Description = "ITEM_STUDY_LEVER", Tooltip = "ITEM_STUDY_LEVER", IsVisible = true,
     IsActive = true, Cursor = "hand", State = "study_lever_up" },
   { Name = "study_dial", Description = "ITEM_STUDY_DIAL", Tooltip = "ITEM_STUDY_DIAL", IsVisible = true,
     IsActive = true, Cursor = "hand", State = "study_dial" },
   -- The study's bell pull asks whether to ring before it does.
   { Name = "study_bell_pull", Description = "ITEM_STUDY_BELL_PULL", Tooltip = "ITEM_STUDY_BELL_PULL",
     IsVisible = true, IsActive = true, Cursor = "hand", OnUse = "ask_study_bell" },
   { Name = "study_cabinet", Description = "ITEM_STUDY_CABINET", Tooltip = "ITEM_STUDY_CABINET", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "go_cabinet" },
   -- The diary on the study's floor: its page picture only looks on, its
   -- book turns the pages (infos/book.lua); the gauge beside it follows
   -- the lever (the lever's states set it), ticking as it moves.
   { Name = "study_diary_pages", IsVisible = true, DisableInteraction = true },
   { Name = "study_diary", Description = "ITEM_STUDY_DIARY", Tooltip = "ITEM_STUDY_DIARY", IsVisible = true,
     IsActive = true, Cursor = "hand" },
   { Name = "study_gauge", Description = "ITEM_STUDY_GAUGE", IsVisible = true, DisableInteraction = true,
     Properties = "StartProgress[0.1],ChangeSound['click']" },
   -- The garden's hidden key, and the gauge that glows hotter as the
   -- pointer comes near it (infos/minigame_indicators.lua).
   { Name = "garden_key", Description = "ITEM_GARDEN_KEY", Tooltip = "ITEM_GARDEN_KEY", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "find_garden_key", Keyword_Hide = "garden_key_found" },
   { Name = "garden_gauge", Description = "ITEM_GARDEN_GAUGE", IsVisible = true, DisableInteraction = true },
   -- A pennant on the study's wall swings when clicked; in the garden a
   -- rope hangs between two posts, and only looks on.
   { Name = "study_pennant", Description = "ITEM_STUDY_PENNANT", Tooltip = "ITEM_STUDY_PENNANT", IsVisible = true,
     IsActive = true, Cursor = "hand" },
   -- Three charms above the study's back door, each with another highlight;
   -- the pointer over them trails sparks.
   { Name = "study_charm", Description = "ITEM_STUDY_CHARM", Tooltip = "ITEM_STUDY_CHARM", IsVisible = true,
     IsActive = true, IsGlowing = true, GlowFX = "float", Cursor = "wand" },
   { Name = "study_knob", Description = "ITEM_STUDY_KNOB", Tooltip = "ITEM_STUDY_KNOB", IsVisible = true,
     IsActive = true, IsGlowing = true, GlowFX = "button[study/knob_up.png,study/knob_down.png]", Cursor = "wand" },
   { Name = "study_orb", Description = "ITEM_STUDY_ORB", Tooltip = "ITEM_STUDY_ORB", IsVisible = true,
     IsActive = true, IsGlowing = true, GlowFX = "partfx_in[study_motes]", Cursor = "wand" },
   { Name = "garden_post_left", IsVisible = true, DisableInteraction = true },
   { Name = "garden_post_right", IsVisible = true, DisableInteraction = true },
   { Name = "garden_rope", IsVisible = true, DisableInteraction = true },
   { Name = "garden_bonfire", IsVisible = true, DisableInteraction = true },

   -- The cabinet's close-up: its board and marks only look on; every
   -- release over the puzzle has it checked a moment later, once the
   -- pieces have settled; the drawer opens when the puzzle is solved.
   { Name = "cabinet_bg", IsVisible = true, DisableInteraction = true },
   { Name = "cabinet_board", IsVisible = true, DisableInteraction = true },
   { Name = "cabinet_lever_mark", IsVisible = true, DisableInteraction = true },
   { Name = "cabinet_slot_sun", IsVisible = true, DisableInteraction = true },
   { Name = "cabinet_slot_moon", IsVisible = true, DisableInteraction = true },
   { Name = "cabinet_groove", IsVisible = true, DisableInteraction = true },
   { Name = "cabinet_knob_goal", IsVisible = true, DisableInteraction = true },
   { Name = "cabinet_puzzle", Description = "ITEM_CABINET_PUZZLE", IsVisible = true, IsActive = true,
     Cursor = "hand", OnUse = "cabinet_moved" },
   { Name = "cabinet_drawer", Description = "ITEM_CABINET_DRAWER", IsVisible = true, IsActive = true,
     State = "cabinet_drawer_shut" },
   { Name = "cabinet_back", Description = "ITEM_CABINET_BACK", Tooltip = "ITEM_CABINET_BACK", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "go_study" },
   -- The study's desk and the lens over it only look on; so do the
   -- garden's birds.
   { Name = "study_desk", IsVisible = true, DisableInteraction = true },
   { Name = "desk_lens", IsVisible = true, DisableInteraction = true },
   { Name = "desk_cards_box", IsVisible = true, IsActive = true, Cursor = "hand", OnUse = "play_desk_cards" },
   { Name = "desk_cards_cloth", IsVisible = true, DisableInteraction = true },
   -- The old chest's lock: its dial turns, and so do the two arrows beside
   -- it; its plate and number windows only look on.
   { Name = "chest_dial", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "chest_dial_back", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "chest_dial_on", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "chest_lock_plate", IsVisible = true, DisableInteraction = true },
   { Name = "garden_birds", IsVisible = true, DisableInteraction = true },
   -- The exit of the close-ups' wooden frame (infos/room_frame.lua).
   { Name = "frame_exit", Description = "ITEM_FRAME_EXIT", Tooltip = "ITEM_FRAME_EXIT", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "go_study" },
   -- A green bottle on the floor left of the study's door back: found, it
   -- breaks into pieces where it stood.
   { Name = "study_bottle", Description = "ITEM_STUDY_BOTTLE", IsInventory = true,
     IsVisible = true, IsActive = true, Cursor = "hand", Group = "study", FlyInFX = "found_shatter" },
   -- A brass key on the study's floor left of the scholar: found, it fades
   -- where it lay while sparks run along its outline.
   { Name = "study_floor_key", Description = "ITEM_STUDY_FLOOR_KEY", IsInventory = true,
     IsVisible = true, IsActive = true, Cursor = "hand", Group = "study", FlyInFX = "found_edgefx" },
   -- The study's reel plays once, hidden until the wall left of the door is
   -- clicked.
   { Name = "study_reel", IsVisible = false, DisableInteraction = true, Properties = "NoLoop" },
   { Name = "study_reel_button", IsVisible = true, IsActive = true, Cursor = "hand", OnUse = "play_study_reel" },
   -- The front of the old chest's body: once the chest is unlocked, a click
   -- searches it.
   { Name = "old_chest_search", IsVisible = true, IsActive = false, Keyword_Active = "chest_unlocked", Cursor = "hand",
     OnUse = "search_old_chest" },
   -- The study's storm at the window and its fireplace: the window, its
   -- flash and the storm only look on; a click on the fireplace stokes the
   -- fire, and its smoke thickens; the sparks on its frame only look on.
   -- The effects run while their items are active.
   { Name = "study_window", IsVisible = true, DisableInteraction = true },
   { Name = "study_window_flash", IsVisible = true, DisableInteraction = true },
   { Name = "study_storm", IsVisible = true, IsActive = true, DisableInteraction = true },
   { Name = "study_fireplace", Description = "ITEM_STUDY_FIREPLACE", Tooltip = "ITEM_STUDY_FIREPLACE",
     IsVisible = true, IsActive = true, Cursor = "hand", OnUse = "stoke_study_fire" },
   { Name = "study_fireplace_glow", IsVisible = true, IsActive = true, DisableInteraction = true },
   { Name = "study_smoke", IsVisible = true, IsActive = true, DisableInteraction = true, Properties = "ClickThru,Persistent" },
   -- The garden's hatch up into the attic, and the attic: its view only
   -- looks on; the lantern, the candle and the shutter are clicked; the
   -- mirror only looks on; a band along the bottom leads back down.
   -- The garden's signpost tells its tale in a video over the whole screen.
   { Name = "garden_signpost", IsVisible = true, IsActive = true, Cursor = "hand", OnUse = "play_garden_tale" },
   { Name = "garden_hatch", Description = "ITEM_GARDEN_HATCH", Tooltip = "ITEM_GARDEN_HATCH", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "go_attic" },
   { Name = "attic_view", IsVisible = true, DisableInteraction = true },
   { Name = "attic_lantern", Description = "ITEM_ATTIC_LANTERN", Tooltip = "ITEM_ATTIC_LANTERN", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "light_attic_lantern" },
   { Name = "attic_candle", Description = "ITEM_ATTIC_CANDLE", Tooltip = "ITEM_ATTIC_CANDLE", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "light_attic_candle" },
   { Name = "attic_shutter", Description = "ITEM_ATTIC_SHUTTER", Tooltip = "ITEM_ATTIC_SHUTTER", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "open_attic_shutter" },
   { Name = "attic_mirror", IsVisible = true, DisableInteraction = true },
   -- The attic's torn picture opens its close-up until it is whole; there
   -- its pieces are exchanged and turned, and the cloth and frame only look on.
   { Name = "attic_torn_picture", IsVisible = true, IsActive = true, Cursor = "hand", State = "attic_picture_torn" },
   { Name = "attic_picture_cloth", IsVisible = true, DisableInteraction = true },
   { Name = "attic_picture_frame", IsVisible = true, DisableInteraction = true },
   { Name = "attic_picture_1", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_picture_2", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_picture_3", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_picture_4", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_picture_5", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_picture_6", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_picture_7", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_picture_8", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_picture_9", IsVisible = true, IsActive = true, Cursor = "hand" },
   -- The attic's box of jigsaw pieces opens its close-up; there the pieces
   -- are dragged onto the board, and the table and board only look on.
   { Name = "attic_jigsaw_box", Description = "ITEM_ATTIC_JIGSAW_BOX", Tooltip = "ITEM_ATTIC_JIGSAW_BOX", IsVisible = true,
     IsActive = true, Cursor = "hand", State = "attic_jigsaw_box_unsolved" },
   { Name = "attic_jigsaw_table", IsVisible = true, DisableInteraction = true },
   { Name = "attic_jigsaw_board", IsVisible = true, DisableInteraction = true },
   { Name = "attic_jigsaw_1", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_jigsaw_2", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_jigsaw_3", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_jigsaw_4", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_jigsaw_5", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_jigsaw_6", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_jigsaw_7", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_jigsaw_8", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_jigsaw_9", IsVisible = true, IsActive = true, Cursor = "hand" },
   -- The attic's sliding box opens its close-up; there the tiles slide
   -- about the lid, and the table and frame only look on.
   { Name = "attic_slide_box", Description = "ITEM_ATTIC_SLIDE_BOX", Tooltip = "ITEM_ATTIC_SLIDE_BOX", IsVisible = true,
     IsActive = true, Cursor = "hand", State = "attic_slide_box_unsolved" },
   { Name = "attic_slide_table", IsVisible = true, DisableInteraction = true },
   { Name = "attic_slide_frame", IsVisible = true, DisableInteraction = true },
   { Name = "attic_slide_1", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_slide_2", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_slide_3", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_slide_4", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_slide_5", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_slide_6", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_slide_7", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_slide_8", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_exit", Description = "ITEM_ATTIC_EXIT", Tooltip = "ITEM_ATTIC_EXIT", IsVisible = true,
     IsActive = true, Cursor = "down", Properties = "FillW", OnUse = "go_garden" },
   -- The sign of the archway at the study's bottom left leads into the
   -- gallery, and the gallery: its walls, stands and frames only look on;
   -- the effects run while their items are active; the book turns its
   -- pages; the charms show highlights that throb, bob, jiggle, outline,
   -- give off motes, show another picture and their own picture's "_hl"
   -- twin; under the pointer the scholar waves and the film changes to
   -- another; a band along the bottom leads back into the study.
   { Name = "study_gallery_door", Description = "ITEM_GALLERY_DOOR", Tooltip = "ITEM_GALLERY_DOOR", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "go_gallery" },
   { Name = "gallery_bg", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_exit", Description = "ITEM_GALLERY_EXIT", Tooltip = "ITEM_GALLERY_EXIT", IsVisible = true,
     IsActive = true, Cursor = "down", Properties = "FillW", OnUse = "go_study" },
   { Name = "gallery_star", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_lens", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_portrait", IsVisible = true, DisableInteraction = true },
   -- The window's charm tune (infos/minigames.lua): the charms below it ring
   -- a sequence that the player plays back.
   { Name = "gallery_window", Description = "ITEM_GALLERY_WINDOW", Tooltip = "ITEM_GALLERY_WINDOW", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "open_charm_tune" },
   { Name = "gallery_post_left", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_post_right", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_rope", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_frame", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_sparks", IsVisible = true, IsActive = true, DisableInteraction = true },
   { Name = "gallery_storm_window", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_storm_flash", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_storm", IsVisible = true, IsActive = true, DisableInteraction = true },
   { Name = "gallery_chimney", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_smoke", IsVisible = true, IsActive = true, DisableInteraction = true, Properties = "ClickThru,Persistent" },
   { Name = "gallery_book_pages", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_book", Description = "ITEM_GALLERY_BOOK", Tooltip = "ITEM_GALLERY_BOOK", IsVisible = true,
     IsActive = true, Cursor = "hand" },
   { Name = "gallery_gauge", IsVisible = true, DisableInteraction = true, Properties = "StartProgress[0.3]" },
   { Name = "gallery_gauges", IsVisible = true, DisableInteraction = true, Properties = "StartProgress[0.7]" },
   { Name = "gallery_hotcold", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_puzzle_board", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_puzzle", Description = "ITEM_GALLERY_PUZZLE", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "gallery_birds", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_charm_throb", Description = "ITEM_GALLERY_CHARM", Tooltip = "ITEM_GALLERY_CHARM", IsVisible = true,
     IsActive = true, IsGlowing = true, GlowFX = "throb", Cursor = "hand" },
   { Name = "gallery_charm_bob", Description = "ITEM_GALLERY_CHARM", Tooltip = "ITEM_GALLERY_CHARM", IsVisible = true,
     IsActive = true, IsGlowing = true, GlowFX = "bobbing", Cursor = "hand" },
   { Name = "gallery_charm_jiggle", Description = "ITEM_GALLERY_CHARM", Tooltip = "ITEM_GALLERY_CHARM", IsVisible = true,
     IsActive = true, IsGlowing = true, GlowFX = "jiggle_click", Cursor = "hand" },
   { Name = "gallery_charm_outline", Description = "ITEM_GALLERY_CHARM", Tooltip = "ITEM_GALLERY_CHARM", IsVisible = true,
     IsActive = true, IsGlowing = true, GlowFX = "outline", Cursor = "hand" },
   { Name = "gallery_charm_motes", Description = "ITEM_GALLERY_CHARM", Tooltip = "ITEM_GALLERY_CHARM", IsVisible = true,
     IsActive = true, IsGlowing = true, GlowFX = "partfx[study_motes]", Cursor = "hand" },
   { Name = "gallery_charm_sprite", Description = "ITEM_GALLERY_CHARM", Tooltip = "ITEM_GALLERY_CHARM", IsVisible = true,
     IsActive = true, IsGlowing = true, GlowFX = "sprite[gallery/charm_lit.png]", Cursor = "hand" },
   { Name = "gallery_charm_postcat", Description = "ITEM_GALLERY_CHARM", Tooltip = "ITEM_GALLERY_CHARM", IsVisible = true,
     IsActive = true, IsGlowing = true, GlowFX = "postcat[_hl]", Cursor = "hand" },
   { Name = "gallery_scholar", Description = "ITEM_SCHOLAR", Tooltip = "ITEM_SCHOLAR", IsVisible = true,
     IsActive = true, IsGlowing = true, GlowFX = "animate[scholar_wave]", Cursor = "hand" },
   { Name = "gallery_film_frame", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_film", Description = "ITEM_GALLERY_FILM", Tooltip = "ITEM_GALLERY_FILM", IsVisible = true,
     IsActive = true, IsGlowing = true, GlowFX = "video[gallery_film_lit]", Cursor = "hand" },
   { Name = "gallery_switch_frame", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_film_switch", Description = "ITEM_GALLERY_FILM", Tooltip = "ITEM_GALLERY_FILM", IsVisible = true,
     IsActive = true, Cursor = "hand" },
   { Name = "gallery_walker", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_parade", IsVisible = true, IsActive = true, DisableInteraction = true },
   -- The gallery's board of pegs and strings opens its close-up; there the
   -- felt, the board and the holes only look on, and the pegs the puzzle
   -- places are its own.
   { Name = "gallery_link_board", Description = "ITEM_GALLERY_LINK_BOARD", Tooltip = "ITEM_GALLERY_LINK_BOARD",
     IsVisible = true, IsActive = true, Cursor = "hand", State = "gallery_link_board_unsolved" },
   { Name = "gallery_links_felt", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_links_board", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_links_hole_1", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_links_hole_2", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_links_hole_3", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_links_hole_4", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_links_hole_5", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_outline", Description = "ITEM_GALLERY_OUTLINE", Tooltip = "ITEM_GALLERY_OUTLINE",
     IsVisible = true, IsActive = true, Cursor = "hand", State = "gallery_outline_unsolved" },
   { Name = "gallery_trace_paper", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_trace_square", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_trace_box", IsVisible = true, DisableInteraction = true },
   -- The study's note below the fireplace and the cipher box above the
   -- chest, each opening its close-up; the box's keys, windows and the
   -- button that blanks them; and the locket the chest gives up.
   { Name = "study_note_paper", Description = "ITEM_STUDY_NOTE", Tooltip = "ITEM_STUDY_NOTE", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "read_study_note" },
   { Name = "study_cipher_box", Description = "ITEM_CIPHER_BOX", Tooltip = "ITEM_CIPHER_BOX", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "open_study_cipher" },
   { Name = "cipher_moon", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "cipher_star", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "cipher_sun", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "cipher_clear", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "old_locket", Description = "ITEM_OLD_LOCKET", IsInventory = true, IsVisible = true, IsActive = true },
   -- The gate in the garden's wall: shut, it opens its lamps' lock; the lock
   -- solved, it stands open, and a look through it plays a glimpse of what
   -- lies beyond over the garden. In the lock's close-up the lamps only look on
   -- and the levers are pulled.
   { Name = "garden_gate", IsVisible = true, IsActive = true, Cursor = "hand", OnUse = "open_garden_gate_lock",
     Keyword_Hide = "garden_gate_open" },
   { Name = "garden_gate_open", IsVisible = false, Keyword_Visible = "garden_gate_open", IsActive = true, Cursor = "hand",
     OnUse = "glimpse_through_garden_gate" },
   { Name = "gate_lock_plate", IsVisible = true, DisableInteraction = true },
   { Name = "gate_lamp_a_001", IsVisible = true, DisableInteraction = true },
   { Name = "gate_lamp_b_001", IsVisible = true, DisableInteraction = true },
   { Name = "gate_lamp_c_001", IsVisible = true, DisableInteraction = true },
   { Name = "gate_lever_left_001", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "gate_lever_right_001", IsVisible = true, IsActive = true, Cursor = "hand" },
   -- The garden's scarecrow, who talks when clicked.
   { Name = "garden_scarecrow", IsVisible = true, IsActive = true, Cursor = "hand", OnUse = "talk_to_garden_scarecrow" },
   -- The travel map's areas (data/map/map.lua): each picture takes the
   -- pointer, and its description is the label shown while it is over it.
   { Name = "map_hall", Description = "MAP_HALL", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "map_hall_here", Description = "MAP_HALL", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "map_study", Description = "MAP_STUDY", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "map_study_here", Description = "MAP_STUDY", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "map_study_locked", Description = "MAP_STUDY", IsVisible = true, IsActive = true },
   { Name = "map_study_progress", IsVisible = true, DisableInteraction = true },
   { Name = "map_gallery", Description = "MAP_GALLERY", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "map_gallery_here", Description = "MAP_GALLERY", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "map_garden", Description = "MAP_GARDEN", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "map_garden_here", Description = "MAP_GARDEN", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "map_attic", Description = "MAP_ATTIC", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "map_attic_here", Description = "MAP_ATTIC", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "map_attic_locked", Description = "MAP_ATTIC", IsVisible = true, IsActive = true },
   -- The attic's unpainted sign opens its close-up; there the pots give
   -- their colours to the sign's boards, and the wall and frame only look on.
   { Name = "attic_sign", Description = "ITEM_ATTIC_SIGN", Tooltip = "ITEM_ATTIC_SIGN", IsVisible = true,
     IsActive = true, Cursor = "hand", State = "attic_sign_unsolved" },
   { Name = "attic_paint_wall", IsVisible = true, DisableInteraction = true },
   { Name = "attic_paint_frame", IsVisible = true, DisableInteraction = true },
   { Name = "attic_paint_pot_red", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_paint_pot_blue", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_paint_pot_yellow", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_paint_board_1", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_paint_board_2", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_paint_board_3", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_paint_board_4", IsVisible = true, IsActive = true, Cursor = "hand" },
   -- The attic's box of dominoes opens its close-up; there the tiles of the
   -- tray are laid end to matching end beside the two start tiles, which
   -- never move, and the table only looks on.
   { Name = "attic_dominoes", Description = "ITEM_ATTIC_DOMINOES", Tooltip = "ITEM_ATTIC_DOMINOES", IsVisible = true,
     IsActive = true, Cursor = "hand", State = "attic_dominoes_unsolved" },
   { Name = "attic_dominoes_table", IsVisible = true, DisableInteraction = true },
   { Name = "attic_dominoes_start_1", IsVisible = true },
   { Name = "attic_dominoes_start_2", IsVisible = true },
   -- The garden keeper's lantern on the study's wall: a click calls him in
   -- for a talk (dialog/dialog_scene.lua, "keeper_hello").
   { Name = "study_keeper_lantern", Description = "ITEM_STUDY_KEEPER_LANTERN", Tooltip = "ITEM_STUDY_KEEPER_LANTERN",
     IsVisible = true, IsActive = true, Cursor = "hand", OnUse = "talk_keeper" },
   -- The attic's workbench opens its close-up; there oil makes the rag an
   -- oily rag, and the oily rag frees the rusted hinge. The wall and the
   -- bench's top only look on; the made things start hidden.
   { Name = "attic_workbench", Description = "ITEM_ATTIC_WORKBENCH", Tooltip = "ITEM_ATTIC_WORKBENCH",
     IsVisible = true, IsActive = true, Cursor = "hand", State = "attic_workbench_unsolved" },
   { Name = "attic_bench_wall", IsVisible = true, DisableInteraction = true },
   { Name = "attic_bench_top", IsVisible = true, DisableInteraction = true },
   { Name = "attic_bench_oil", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_bench_rag", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_bench_oily_rag", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_bench_hinge", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_bench_hinge_free", IsVisible = true, IsActive = true, Cursor = "hand" },
   -- The attic's pile of old books opens its close-up, where a click lays
   -- a book on top until each colour lies together.
   { Name = "attic_books", Description = "ITEM_ATTIC_BOOKS", Tooltip = "ITEM_ATTIC_BOOKS",
     IsVisible = true, IsActive = true, Cursor = "hand", State = "attic_books_unsolved" },
   { Name = "attic_books_floor", IsVisible = true, DisableInteraction = true },
   { Name = "attic_books_red_1", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_books_red_2", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_books_red_3", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_books_green_1", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_books_green_2", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_books_green_3", IsVisible = true, IsActive = true, Cursor = "hand" },
   -- The gallery's star chart: a click opens its close-up ("gallery_stars").
   { Name = "gallery_star_chart", Description = "ITEM_GALLERY_STAR_CHART", Tooltip = "ITEM_GALLERY_STAR_CHART",
     IsVisible = true, IsActive = true, Cursor = "hand", State = "gallery_star_chart_unsolved" },
   { Name = "gallery_stars_sky", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_stars_chart", IsVisible = true, DisableInteraction = true },
   -- The attic's travelling trunk opens the keypad of its lock; there six
   -- coloured keys enter a four-colour code into the windows above them.
   { Name = "attic_trunk", Description = "ITEM_ATTIC_TRUNK", Tooltip = "ITEM_ATTIC_TRUNK", IsVisible = true,
     IsActive = true, Cursor = "hand", State = "attic_trunk_unsolved" },
   { Name = "attic_keypad_plate", IsVisible = true, DisableInteraction = true },
   { Name = "attic_keypad_disp_1", IsVisible = true, DisableInteraction = true },
   { Name = "attic_keypad_disp_2", IsVisible = true, DisableInteraction = true },
   { Name = "attic_keypad_disp_3", IsVisible = true, DisableInteraction = true },
   { Name = "attic_keypad_disp_4", IsVisible = true, DisableInteraction = true },
   { Name = "attic_keypad_key_1", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_keypad_key_2", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_keypad_key_3", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_keypad_key_4", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_keypad_key_5", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_keypad_key_6", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_keypad_back", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_keypad_enter", IsVisible = true, IsActive = true, Cursor = "hand" },
   -- The gallery's music stand opens its sheet: two notes slide between three
   -- columns, and the bell plays them back.
   { Name = "gallery_music_stand", Description = "ITEM_GALLERY_MUSIC_STAND", Tooltip = "ITEM_GALLERY_MUSIC_STAND",
     IsVisible = true, IsActive = true, Cursor = "hand", State = "gallery_music_stand_unsolved" },
   { Name = "gallery_notes_sheet", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_notes_low", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_notes_mid", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_notes_high", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_notes_note_1", IsVisible = true, IsActive = true, Cursor = "hand", State = "gallery_note_free" },
   { Name = "gallery_notes_note_2", IsVisible = true, IsActive = true, Cursor = "hand", State = "gallery_note_free" },
   { Name = "gallery_notes_bell", IsVisible = true, IsActive = true, Cursor = "hand" },
   -- The gallery's tangle of strings opens its close-up; there the cloth
   -- and the board only look on, and the knots the puzzle places are its own.
   { Name = "gallery_strings", Description = "ITEM_GALLERY_STRINGS", Tooltip = "ITEM_GALLERY_STRINGS",
     IsVisible = true, IsActive = true, Cursor = "hand", State = "gallery_strings_unsolved" },
   { Name = "gallery_untangle_cloth", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_untangle_board", IsVisible = true, DisableInteraction = true },
   -- The attic's ink-covered pane and its close-up (ink blot demo).
   { Name = "attic_pane", Description = "ITEM_ATTIC_PANE", Tooltip = "ITEM_ATTIC_PANE",
     IsVisible = true, IsActive = true, Cursor = "hand", State = "attic_pane_unsolved" },
   { Name = "attic_pane_view", IsVisible = true, DisableInteraction = true },
   { Name = "attic_pane_ink", IsVisible = true, DisableInteraction = true },
   { Name = "attic_pane_frame", IsVisible = true, DisableInteraction = true },
   -- The gallery's card table opens its three peaks of cards; the table
   -- shows the cards itself.
   { Name = "gallery_card_table", Description = "ITEM_GALLERY_CARD_TABLE", Tooltip = "ITEM_GALLERY_CARD_TABLE",
     IsVisible = true, IsActive = true, Cursor = "hand", State = "gallery_card_table_unsolved" },
   { Name = "gallery_cards_felt", IsVisible = true, DisableInteraction = true },
   -- The attic's old balance and its close-up (attic scales).
   { Name = "attic_scales", Description = "ITEM_ATTIC_SCALES", Tooltip = "ITEM_ATTIC_SCALES", IsVisible = true,
     IsActive = true, Cursor = "hand", State = "attic_scales_unsolved" },
   { Name = "attic_scales_table", IsVisible = true, DisableInteraction = true },
   { Name = "attic_scales_post", IsVisible = true, DisableInteraction = true },
   { Name = "attic_scales_beam", IsVisible = true, DisableInteraction = true },
   { Name = "attic_scales_pan_left", IsVisible = true, DisableInteraction = true },
   { Name = "attic_scales_pan_right", IsVisible = true, DisableInteraction = true },
   { Name = "attic_scales_w1", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_scales_w2", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_scales_w3", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_scales_w6", IsVisible = true, IsActive = true, Cursor = "hand" },
   -- The gallery's tiled floor panel (gallery_pipes): a click opens its pipes close up; the floor beneath them.
   { Name = "gallery_pipes", Description = "ITEM_GALLERY_PIPES", Tooltip = "ITEM_GALLERY_PIPES",
     IsVisible = true, IsActive = true, Cursor = "hand", State = "gallery_pipes_unsolved" },
   { Name = "gallery_pipes_floor", IsVisible = true, DisableInteraction = true },
   -- The attic's clockmaker's board and its close-up (attic_clocks).
   { Name = "attic_clock_board", Description = "ITEM_ATTIC_CLOCK_BOARD", Tooltip = "ITEM_ATTIC_CLOCK_BOARD",
     IsVisible = true, IsActive = true, Cursor = "hand", State = "attic_clock_board_unsolved" },
   { Name = "attic_clocks_board", IsVisible = true, DisableInteraction = true },
   { Name = "attic_clocks_dial_1", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_clocks_dial_2", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_clocks_dial_3", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_clocks_mark_1", IsVisible = true, DisableInteraction = true },
   { Name = "attic_clocks_mark_2", IsVisible = true, DisableInteraction = true },
   { Name = "attic_clocks_mark_3", IsVisible = true, DisableInteraction = true },
   -- The hands only turn: a click over one is its dial's.
   { Name = "attic_clocks_hand_1", IsVisible = true, DisableInteraction = true },
   { Name = "attic_clocks_hand_2", IsVisible = true, DisableInteraction = true },
   { Name = "attic_clocks_hand_3", IsVisible = true, DisableInteraction = true },
   -- The gallery's tangram tray opens its close-up; the table under the pieces.
   { Name = "gallery_tangram", Description = "ITEM_GALLERY_TANGRAM", Tooltip = "ITEM_GALLERY_TANGRAM",
     IsVisible = true, IsActive = true, Cursor = "hand", State = "gallery_tangram_unsolved" },
   { Name = "gallery_tangram_table", IsVisible = true, DisableInteraction = true },
   -- The gallery's mosaic and the attic's floorboards, each opening its
   -- close-up; the tiles and boards the puzzles lay out ("<minigame>_item")
   -- and the floor's arrows, which the puzzle makes from their picture.
   { Name = "gallery_mosaic", Description = "ITEM_GALLERY_MOSAIC", Tooltip = "ITEM_GALLERY_MOSAIC",
     IsVisible = true, IsActive = true, Cursor = "hand", State = "gallery_mosaic_unsolved" },
   { Name = "gallery_mosaic_wall", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_mosaic_board", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_mosaic_item", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_floor", Description = "ITEM_ATTIC_FLOOR", Tooltip = "ITEM_ATTIC_FLOOR",
     IsVisible = true, IsActive = true, Cursor = "hand", State = "attic_floor_unsolved" },
   { Name = "attic_floor_joists", IsVisible = true, DisableInteraction = true },
   { Name = "attic_floor_item", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_floor/arrow.png", IsVisible = true, IsActive = true, Cursor = "hand" },
   -- The swap puzzles of the cabinet, the attic, the gallery and the garden, and
   -- their close-ups (swap puzzles).
   { Name = "cabinet_potions", Description = "ITEM_CABINET_POTIONS", Tooltip = "ITEM_CABINET_POTIONS", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "open_cabinet_potions" },
   { Name = "cabinet_potions_shelf", IsVisible = true, DisableInteraction = true },
   { Name = "cabinet_potions_label_red", IsVisible = true, DisableInteraction = true },
   { Name = "cabinet_potions_label_blue", IsVisible = true, DisableInteraction = true },
   { Name = "cabinet_potions_label_green", IsVisible = true, DisableInteraction = true },
   { Name = "cabinet_potions_red", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "cabinet_potions_blue", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "cabinet_potions_green", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "cabinet_potions_flask", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "cabinet_potions_level1", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "cabinet_potions_level2", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "cabinet_potions_level3", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "cabinet_potions_drain", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_beam", Description = "ITEM_ATTIC_BEAM", Tooltip = "ITEM_ATTIC_BEAM", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "open_attic_beam" },
   { Name = "attic_beam_wall", IsVisible = true, DisableInteraction = true },
   { Name = "attic_beam_post", IsVisible = true, DisableInteraction = true },
   { Name = "attic_beam_bar", IsVisible = true, DisableInteraction = true },
   { Name = "attic_beam_pan_left", IsVisible = true, DisableInteraction = true },
   { Name = "attic_beam_pan_right", IsVisible = true, DisableInteraction = true },
   { Name = "attic_beam_w1", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_beam_w2", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_beam_w4", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_beam_w5", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "gallery_rails", Description = "ITEM_GALLERY_RAILS", Tooltip = "ITEM_GALLERY_RAILS", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "open_gallery_rails" },
   { Name = "gallery_rails_board", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_rails_track", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_rails_plate_1", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_rails_plate_2", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_rails_plate_3", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_rails_plate_4", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_rails_lamp_1", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_rails_lamp_2", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_rails_lamp_power", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_rails_car_1", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "gallery_rails_car_2", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "gallery_rails_car_3", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "gallery_rails_car_4", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "gallery_rails_switch_1", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "gallery_rails_switch_2", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "garden_dials", Description = "ITEM_GARDEN_DIALS", Tooltip = "ITEM_GARDEN_DIALS", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "open_garden_dials" },
   { Name = "garden_dials_lawn", IsVisible = true, DisableInteraction = true },
   { Name = "garden_dials_mark_a", IsVisible = true, DisableInteraction = true },
   { Name = "garden_dials_mark_b", IsVisible = true, DisableInteraction = true },
   { Name = "garden_dials_mark_c", IsVisible = true, DisableInteraction = true },
   { Name = "garden_dials_mark_d", IsVisible = true, DisableInteraction = true },
   { Name = "garden_dials_mark_e", IsVisible = true, DisableInteraction = true },
   { Name = "garden_dials_moon_1", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "garden_dials_moon_2", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "garden_dials_sun", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "garden_dials_star", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "garden_dials_leaf", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "garden_dials_lever_left", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "garden_dials_lever_right", IsVisible = true, IsActive = true, Cursor = "hand" },
   -- The attic's box of puzzles and its close-up, where only the two puzzles
   -- take the pointer.
   { Name = "attic_puzzles", Description = "ITEM_ATTIC_PUZZLES", Tooltip = "ITEM_ATTIC_PUZZLES",
     IsVisible = true, IsActive = true, Cursor = "hand", OnUse = "open_attic_puzzles" },
   { Name = "attic_puzzles_bg", IsVisible = true, DisableInteraction = true },
   { Name = "attic_puzzles_board_left", IsVisible = true, DisableInteraction = true },
   { Name = "attic_puzzles_board_right", IsVisible = true, DisableInteraction = true },
   { Name = "attic_puzzles_lever_mark", IsVisible = true, DisableInteraction = true },
   { Name = "attic_puzzles_slot_sun", IsVisible = true, DisableInteraction = true },
   { Name = "attic_puzzles_slot_moon", IsVisible = true, DisableInteraction = true },
   { Name = "attic_puzzles_lever", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "attic_puzzles_tiles", IsVisible = true, IsActive = true, Cursor = "hand" },
   -- The garden's hedge maze and sliding stones, with their close-ups.
   { Name = "garden_maze", Description = "ITEM_GARDEN_MAZE", Tooltip = "ITEM_GARDEN_MAZE", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "open_garden_maze", Keyword_Hide = "garden_maze_done" },
   { Name = "garden_slide", Description = "ITEM_GARDEN_SLIDE", Tooltip = "ITEM_GARDEN_SLIDE", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "open_garden_slide", Keyword_Hide = "garden_slide_done" },
   { Name = "garden_maze_lawn", IsVisible = true, DisableInteraction = true },
   { Name = "garden_maze_fountain", IsVisible = true, DisableInteraction = true },
   { Name = "garden_slide_terrace", IsVisible = true, DisableInteraction = true },
   { Name = "garden_slide_basin", IsVisible = true, DisableInteraction = true },
   -- The attic's lamp maze, with its close-up; its lamps light by the maze.
   { Name = "attic_lamps", Description = "ITEM_ATTIC_LAMPS", Tooltip = "ITEM_ATTIC_LAMPS", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "open_attic_lamps" },
   { Name = "attic_lamps_board", IsVisible = true, DisableInteraction = true },
   { Name = "attic_lamps_lamp_a", IsVisible = true, DisableInteraction = true },
   { Name = "attic_lamps_lamp_b", IsVisible = true, DisableInteraction = true },
   -- The gallery's album, with its close-up: three pages, two arrows, six pictures.
   { Name = "gallery_album", Description = "ITEM_GALLERY_ALBUM", Tooltip = "ITEM_GALLERY_ALBUM", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "open_gallery_album" },
   { Name = "gallery_album_table", IsVisible = true, DisableInteraction = true },
   { Name = "gallery_album_page_1", IsVisible = true, IsActive = true },
   { Name = "gallery_album_page_2", IsVisible = true, IsActive = true },
   { Name = "gallery_album_page_3", IsVisible = true, IsActive = true },
   { Name = "gallery_album_left", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "gallery_album_right", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "gallery_album_1", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "gallery_album_2", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "gallery_album_3", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "gallery_album_4", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "gallery_album_5", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "gallery_album_6", IsVisible = true, IsActive = true, Cursor = "hand" },
   -- The cabinet's timing dial and its close-up; its two answering clips
   -- stay hidden until a click on the dial plays one.
   { Name = "cabinet_timer", Description = "ITEM_CABINET_TIMER", Tooltip = "ITEM_CABINET_TIMER", IsVisible = true,
     IsActive = true, Cursor = "hand", OnUse = "open_cabinet_timer" },
   { Name = "cabinet_timer_board", IsVisible = true, DisableInteraction = true },
   { Name = "cabinet_timer_dial", IsVisible = true, IsActive = true, Cursor = "hand" },
   { Name = "cabinet_timer_mark", IsVisible = true, DisableInteraction = true },
   { Name = "cabinet_timer_hand", IsVisible = true, DisableInteraction = true },
   { Name = "cabinet_timer_correct", IsVisible = true, DisableInteraction = true },
   { Name = "cabinet_timer_wrong", IsVisible = true, DisableInteraction = true },
}
