-- The gallery, through the archway at the study's bottom left: one exhibit
-- of each kind of room item the rooms gained lately, on four rows of
-- plinths, so that every kind loads, runs and draws in one room. Along the
-- bottom of the screen a band leads back into the study.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "gallery_bg", Image = "gallery_bg.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "gallery_exit[clickzone:bottom]", X = 0, Y = 588, Width = 1366, Height = 180,
     ImageWidth = 1366, ImageHeight = 180, LayerID = 90 },

   -- First row: a lens with a star seen only through it (infos/zoom.lua), a
   -- portrait whose eyes follow the pointer, a caption, a vase coloured by
   -- what is mixed into it, clouds drifting in a window, a mouse running
   -- to and fro (infos/critter.lua, layouts/gallery.lua), a pennant and a
   -- rope between two posts (infos/softbodies.lua).
   { Name = "gallery_star", Image = "star.png", X = 56, Y = 66, Width = 48, Height = 48,
     ImageWidth = 64, ImageHeight = 64, LayerID = 46 },
   { Name = "gallery_lens[zoom:gallery_zoom]", Image = "lens.png", X = 16, Y = 26, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 20 },
   { Name = "gallery_portrait", Image = "portrait.png", X = 186, Y = 26, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 80 },
   { Name = "gallery_eyes[eyes:portrait_eyes]", X = 234, Y = 69, Width = 32, Height = 16,
     ImageWidth = 32, ImageHeight = 16, LayerID = 75 },
   { Name = "gallery_caption[text:smallfont]", Image = "GALLERY_CAPTION", X = 350, Y = 40, Width = 150, Height = 100,
     ImageWidth = 150, ImageHeight = 100, LayerID = 60 },
   { Name = "gallery_vase[colormix]", Image = "vase.png", X = 548, Y = 26, Width = 96, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },
   { Name = "gallery_window", Image = "window.png", X = 680, Y = 26, Width = 150, Height = 128,
     ImageWidth = 256, ImageHeight = 256, LayerID = 70 },
   { Name = "gallery_clouds[scroll:gallery_clouds]", X = 690, Y = 36, Width = 130, Height = 108,
     ImageWidth = 130, ImageHeight = 108, LayerID = 68 },
   { Name = "gallery_mouse[critter:gallery/mouse.png]", X = 852, Y = 110, Width = 48, Height = 24,
     ImageWidth = 48, ImageHeight = 24, LayerID = 60 },
   { Name = "gallery_pennant[softbody:study_pennant]", X = 1058, Y = 26, Width = 64, Height = 128,
     ImageWidth = 64, ImageHeight = 128, LayerID = 60 },
   { Name = "gallery_post_left", Image = "post.png", X = 1186, Y = 30, Width = 16, Height = 124,
     ImageWidth = 32, ImageHeight = 256, LayerID = 55 },
   { Name = "gallery_post_right", Image = "post.png", X = 1330, Y = 40, Width = 16, Height = 114,
     ImageWidth = 32, ImageHeight = 256, LayerID = 55 },
   { Name = "gallery_rope[rope:gallery_rope]", X = 1194, Y = 70, Width = 144, Height = 8,
     ImageWidth = 256, ImageHeight = 8, LayerID = 60 },

   -- Second row: sparks tracing a frame (effects/gallery_sparks.lua), a
   -- window whose storm lights its flash (effects/gallery_storm.lua), a
   -- chimney's smoke, a book that turns its pages (infos/book.lua), a gauge,
   -- a set of gauges and a panel (ui/*.ui), and a hot-and-cold gauge for the
   -- vase (infos/minigame_indicators.lua).
   { Name = "gallery_frame", Image = "frame.png", X = 20, Y = 170, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 62 },
   { Name = "gallery_sparks[graphfx:effects/gallery_sparks.lua]", X = 20, Y = 170, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 61 },
   { Name = "gallery_storm_window", Image = "window.png", X = 186, Y = 170, Width = 128, Height = 120,
     ImageWidth = 256, ImageHeight = 256, LayerID = 88 },
   { Name = "gallery_storm_flash", Image = "flash.png", X = 194, Y = 178, Width = 112, Height = 104,
     ImageWidth = 128, ImageHeight = 128, LayerID = 87 },
   { Name = "gallery_storm[lightning:gallery_storm]", X = 186, Y = 170, Width = 128, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 86 },
   { Name = "gallery_chimney", Image = "chimney.png", X = 392, Y = 226, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 62 },
   { Name = "gallery_smoke[smoke:study_smoke]", X = 394, Y = 222, Width = 60, Height = 16,
     ImageWidth = 64, ImageHeight = 16, LayerID = 59 },
   { Name = "gallery_book_pages", Image = "diary_001.png", X = 530, Y = 180, Width = 100, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 36 },
   { Name = "gallery_book[book:gallery_book]", X = 530, Y = 180, Width = 100, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 35 },
   { Name = "gallery_gauge[indicator:study_gauge]", X = 710, Y = 180, Width = 90, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 35 },
   { Name = "gallery_gauges[indicatorset:study_gauge]", X = 870, Y = 180, Width = 90, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 35 },
   { Name = "gallery_panel[widget:gallery_panel]", X = 1020, Y = 180, Width = 128, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 35 },
   -- A glint plays over the panel (cutscenes/gallery_panel_glint.lua).
   { Name = "gallery_panel_glint[uianim:gallery_panel_glint]", X = 1020, Y = 180, Width = 128, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 34 },
   { Name = "gallery_hotcold[indicatordist:gallery_hotcold]", Image = "hotcold.png", X = 1220, Y = 196,
     Width = 64, Height = 64, ImageWidth = 64, ImageHeight = 64, LayerID = 80 },

   -- Third row: a puzzle of one lever (puzzle/gallery.lua), a short reel
   -- that plays over and over, two birds that flit between the marks of
   -- layouts/gallery.lua, leaves blowing over a plinth, a sparkle that
   -- flares once, and three charms with highlights that move.
   { Name = "gallery_puzzle_board", Image = "board.png", X = 20, Y = 310, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 62 },
   { Name = "gallery_puzzle[puzzle:gallery]", X = 20, Y = 310, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 55 },
   { Name = "gallery_reel[stream:study_reel]", X = 218, Y = 306, Width = 64, Height = 128,
     ImageWidth = 80, ImageHeight = 160, LayerID = 60 },
   { Name = "gallery_birds[animsprite:gallery_birds]", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 1366, ImageHeight = 768, LayerID = 50 },
   { Name = "gallery_leaves[environment:gallery_leaves]", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 1366, ImageHeight = 768, LayerID = 52 },
   { Name = "gallery_glint[effect:gallery_glint]", X = 860, Y = 330, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 40 },
   { Name = "gallery_charm_throb", Image = "charm.png", X = 1020, Y = 340, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 60 },
   { Name = "gallery_charm_bob", Image = "charm.png", X = 1120, Y = 340, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 60 },
   { Name = "gallery_charm_jiggle", Image = "charm.png", X = 1220, Y = 340, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 60 },

   -- A film in a frame that plays over and over and changes to another
   -- under the pointer, and a film that stands on its first frame until
   -- something sets it off (infos/items.lua); both are cutscene videos
   -- ("cutscenes/*.lua") and show once the cutscene player is there.
   { Name = "gallery_film_frame", Image = "frame.png", X = 320, Y = 310, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 62 },
   { Name = "gallery_film[video:gallery_film]", X = 330, Y = 320, Width = 100, Height = 100,
     ImageWidth = 100, ImageHeight = 100, LayerID = 61 },
   { Name = "gallery_switch_frame", Image = "frame.png", X = 1120, Y = 440, Width = 120, Height = 120,
     ImageWidth = 128, ImageHeight = 128, LayerID = 62 },
   { Name = "gallery_film_switch[videoswitch:gallery_film]", X = 1130, Y = 450, Width = 100, Height = 100,
     ImageWidth = 100, ImageHeight = 100, LayerID = 61 },

   -- Fourth row: a label of the kind "font", and four charms more, one
   -- outlined, one giving off motes under the pointer, one lit by another
   -- picture and one by its own picture's "_hl" twin; and the scholar, who
   -- waves while the pointer is on him.
   { Name = "gallery_label[font:smallfont]", Image = "GALLERY_LABEL", X = 30, Y = 470, Width = 150, Height = 80,
     ImageWidth = 150, ImageHeight = 80, LayerID = 60 },
   { Name = "gallery_charm_outline", Image = "charm.png", X = 220, Y = 480, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 60 },
   { Name = "gallery_charm_motes", Image = "charm.png", X = 320, Y = 480, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 60 },
   { Name = "gallery_charm_sprite", Image = "charm.png", X = 420, Y = 480, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 60 },
   { Name = "gallery_charm_postcat", Image = "charm.png", X = 520, Y = 480, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 60 },
   { Name = "gallery_scholar[biped:scholar_idle]", X = 640, Y = 378, Width = 160, Height = 210,
     ImageWidth = 160, ImageHeight = 210, LayerID = 58 },
   -- A board of pegs and strings; a click opens it in its close-up
   -- ("gallery_links"), where the pegs slide along the strings.
   { Name = "gallery_link_board", Image = "link_board.png", X = 880, Y = 450, Width = 120, Height = 96,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },
   -- A chart of six stars; a click opens it in its close-up
   -- ("gallery_stars"), where the stars are joined dot to dot.
   { Name = "gallery_star_chart", Image = "star_chart.png", X = 470, Y = 320, Width = 110, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },
   -- A frame of a figure; a click opens it in its close-up ("gallery_trace"),
   -- where its figures are traced in chalk.
   { Name = "gallery_outline", Image = "outline.png", X = 1160, Y = 200, Width = 90, Height = 90,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },

   -- At the foot of the wall, a charm that an actor cutscene walks to the
   -- left and back (cutscenes/gallery_parade.lua); the cutscene item plays
   -- it and the room hears when it is done.
   { Name = "gallery_walker", Image = "charm.png", X = 1240, Y = 596, Width = 48, Height = 48,
     ImageWidth = 64, ImageHeight = 64, LayerID = 60 },
   { Name = "gallery_parade[cutscene:gallery_parade]", X = 1040, Y = 596, Width = 248, Height = 48,
     ImageWidth = 248, ImageHeight = 48, LayerID = 59 },

   -- At the far left of the floor, a music stand; a click opens its sheet
   -- of notes close up ("gallery_notes").
   { Name = "gallery_music_stand", Image = "music_stand.png", X = 30, Y = 565, Width = 120, Height = 95,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },

   -- A tangle of strings pinned to the wall; a click opens it close up
   -- ("gallery_untangle"), where its knots are pulled apart.
   { Name = "gallery_strings", Image = "strings.png", X = 700, Y = 190, Width = 120, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },

   -- On the floor, a card table; a click opens it close up
   -- ("gallery_cards"), where three peaks of cards are played off.
   { Name = "gallery_card_table", Image = "card_table.png", X = 640, Y = 600, Width = 130, Height = 90,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },

   -- A tiled floor panel; a click opens its pipes close up ("gallery_pipes").
   { Name = "gallery_pipes", Image = "pipes_panel.png", X = 880, Y = 600, Width = 120, Height = 90,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },

   -- A tray of coloured pieces; a click opens it close up ("gallery_tangram"),
   -- where the pieces are dragged and turned until they fill the figure.
   { Name = "gallery_tangram", Image = "tangram_tray.png", X = 200, Y = 600, Width = 120, Height = 90,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },

   -- A mosaic of tiles on the wall; a click opens it close up
   -- ("gallery_mosaic"), where the tiles are laid by the numbers.
   { Name = "gallery_mosaic", Image = "mosaic.png", X = 1020, Y = 190, Width = 110, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },
   -- A model railway, between the diary and the scholar and clear of the
   -- play screen's buttons; a click opens it close up (swap puzzles).
   { Name = "gallery_rails", Image = "rails.png", X = 590, Y = 286, Width = 110, Height = 90,
     ImageWidth = 256, ImageHeight = 128, LayerID = 60 },
   -- An album on a lectern; a click opens it close up ("gallery_album"),
   -- three pages turned by arrows, two pictures to lay on each.
   { Name = "gallery_album", Image = "album.png", X = 1005, Y = 440, Width = 110, Height = 90,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },
   -- A carousel on a stand; a click opens it close up ("gallery_carousel"),
   -- where its figures turn round the stand and are found as they pass.
   { Name = "gallery_carousel", Image = "carousel.png", X = 360, Y = 600, Width = 120, Height = 90,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },
   -- The picky customer; a click opens the shop counter close up
   -- ("gallery_customer"), where one thing at a time is asked for.
   { Name = "gallery_customer", Image = "customer.png", X = 500, Y = 600, Width = 120, Height = 90,
     ImageWidth = 128, ImageHeight = 128, LayerID = 60 },
}
