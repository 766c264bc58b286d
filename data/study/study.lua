-- The study, behind the hall's door: its walls, furniture and devices, the
-- doors back into the hall and out into the garden. The comment above each
-- layer says what it is and what it does.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "study_bg", Image = "study_bg.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "study_exit", Image = "door.png", X = 100, Y = 176, Width = 200, Height = 400,
     ImageWidth = 256, ImageHeight = 512, LayerID = 90 },
   { Name = "study_old_chest", Image = "old_chest.png", X = 860, Y = 420, Width = 256, Height = 256,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "study_chest_coin", Image = "coin.png", X = 956, Y = 492, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 40 },
   -- The front of the chest's body, below its lock: a click searches the
   -- chest (the hidden-object scene chest_search).
   { Name = "old_chest_search[clickzone:none]", X = 880, Y = 600, Width = 216, Height = 70,
     ImageWidth = 216, ImageHeight = 70, LayerID = 39 },
   { Name = "study_banner[vanim:banner]", X = 560, Y = 80, Width = 160, Height = 120,
     ImageWidth = 256, ImageHeight = 128, LayerID = 80 },
   { Name = "scholar[biped:scholar_idle]", X = 480, Y = 440, Width = 160, Height = 210,
     ImageWidth = 256, ImageHeight = 256, LayerID = 40 },
   { Name = "study_clock", Image = "clock.png", X = 740, Y = 20, Width = 200, Height = 400,
     ImageWidth = 256, ImageHeight = 512, LayerID = 80 },
   { Name = "study_gear_big", Image = "gear_big.png", X = 766, Y = 230, Width = 100, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 70 },
   { Name = "study_gear_small", Image = "gear_small.png", X = 852, Y = 232, Width = 56, Height = 56,
     ImageWidth = 64, ImageHeight = 64, LayerID = 70 },
   { Name = "study_escapement", Image = "escapement.png", X = 845, Y = 315, Width = 70, Height = 70,
     ImageWidth = 128, ImageHeight = 128, LayerID = 70 },
   { Name = "study_hand", Image = "hand.png", X = 765, Y = 45, Width = 150, Height = 150,
     ImageWidth = 256, ImageHeight = 256, LayerID = 70 },
   { Name = "study_lamp", Image = "lamp.png", X = 350, Y = 450, Width = 64, Height = 128,
     ImageWidth = 128, ImageHeight = 256, LayerID = 60 },
   { Name = "study_lamp_light", Image = "lamp_light.png", X = 286, Y = 354, Width = 192, Height = 192,
     ImageWidth = 256, ImageHeight = 256, LayerID = 70 },
   -- The door to the garden, clear of the play screen's buttons down the right edge.
   { Name = "study_garden_door", Image = "garden_door.png", X = 1135, Y = 176, Width = 150, Height = 400,
     ImageWidth = 256, ImageHeight = 512, LayerID = 90 },
   { Name = "study_lever", Image = "lever.png", X = 980, Y = 250, Width = 24, Height = 120,
     ImageWidth = 32, ImageHeight = 128, LayerID = 45 },
   { Name = "study_dial", Image = "dial.png", X = 1050, Y = 278, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 45 },
   -- A bell pull hangs on the wall left of the scholar; a click asks first.
   { Name = "study_bell_pull", Image = "bell_pull.png", X = 502, Y = 212, Width = 32, Height = 208,
     ImageWidth = 32, ImageHeight = 256, LayerID = 45 },
   { Name = "study_cabinet", Image = "cabinet.png", X = 960, Y = 20, Width = 170, Height = 190,
     ImageWidth = 256, ImageHeight = 256, LayerID = 80 },
   -- The coin that drops out of the study cabinet once the brass key
   -- unlocks it; gone once collected (a collectible, infos/collectibles.lua).
   { Name = "study_cabinet_coin", Image = "coin.png", X = 1013, Y = 150, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 30 },
   { Name = "study_desk", Image = "desk.png", X = 645, Y = 540, Width = 210, Height = 128,
     ImageWidth = 256, ImageHeight = 128, LayerID = 55 },
   { Name = "study_ink_pot", Image = "ink_pot.png", X = 730, Y = 580, Width = 40, Height = 40,
     ImageWidth = 64, ImageHeight = 64, LayerID = 46 },
   { Name = "desk_lens[zoom:desk_zoom]", Image = "desk_lens.png", X = 686, Y = 540, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 20 },
   -- A box of cards on the desk's right end, clear of the lens, deals the
   -- memory game (infos/minigames.lua, "desk_memory").
   { Name = "study_desk_cards_box", Image = "card_box.png", X = 818, Y = 596, Width = 34, Height = 34,
     ImageWidth = 64, ImageHeight = 64, LayerID = 45 },
   -- The diary on the floor below the garden door (infos/book.lua): its page picture, turned by
   -- the click area in front of it; and beside it a gauge that the lever
   -- raises (ui/study_gauge.ui).
   { Name = "study_diary_pages", Image = "diary_001.png", X = 1150, Y = 568, Width = 90, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 36 },
   { Name = "study_diary[book:study_diary]", X = 1150, Y = 568, Width = 90, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 35 },
   { Name = "study_gauge[indicator:study_gauge]", X = 1250, Y = 568, Width = 90, Height = 100,
     ImageWidth = 128, ImageHeight = 128, LayerID = 35 },
   -- A pennant hangs on the wall at the upper left and swings when clicked.
   { Name = "study_pennant[softbody:study_pennant]", X = 22, Y = 22, Width = 64, Height = 128,
     ImageWidth = 64, ImageHeight = 128, LayerID = 80 },
   { Name = "study_portrait", Image = "portrait.png", X = 320, Y = 40, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 80 },
   { Name = "portrait_eyes[eyes:portrait_eyes]", X = 368, Y = 83, Width = 32, Height = 16,
     ImageWidth = 32, ImageHeight = 16, LayerID = 75 },
   -- A bottle on the floor left of the door back; found, it breaks apart.
   { Name = "study_bottle", Image = "bottle.png", X = 20, Y = 430, Width = 64, Height = 128,
     ImageWidth = 64, ImageHeight = 128, LayerID = 40 },
   -- A key on the floor left of the scholar; found, it sparkles along its
   -- outline as it fades.
   { Name = "study_floor_key", Image = "floor_key.png", X = 340, Y = 600, Width = 128, Height = 64,
     ImageWidth = 128, ImageHeight = 64, LayerID = 40 },
   -- Left of the door back, a short reel (video/study_reel.ogv) that plays
   -- once when the wall there is clicked, and is put away at its end.
   { Name = "study_reel[stream:study_reel]", X = 8, Y = 200, Width = 80, Height = 160,
     ImageWidth = 80, ImageHeight = 160, LayerID = 85 },
   { Name = "study_reel_button[clickzone:none]", X = 4, Y = 190, Width = 92, Height = 190,
     ImageWidth = 92, ImageHeight = 190, LayerID = 84 },
   -- A window at the top right on a storm whose bolts light its flash
   -- layer and thunder (effects/study_storm.lua); below the banner a
   -- fireplace with sparks tracing its frame (effects/study_fireplace_glow.lua)
   -- and smoke that thickens once the fire is stoked (effects/study_smoke.lua).
   { Name = "study_window", Image = "window.png", X = 1150, Y = 10, Width = 200, Height = 150,
     ImageWidth = 256, ImageHeight = 256, LayerID = 88 },
   { Name = "study_window_flash", Image = "window_flash.png", X = 1160, Y = 20, Width = 180, Height = 130,
     ImageWidth = 256, ImageHeight = 256, LayerID = 87 },
   { Name = "study_storm[lightning:study_storm]", X = 1150, Y = 10, Width = 200, Height = 150,
     ImageWidth = 256, ImageHeight = 256, LayerID = 86 },
   { Name = "study_fireplace", Image = "fireplace.png", X = 560, Y = 240, Width = 180, Height = 195,
     ImageWidth = 256, ImageHeight = 256, LayerID = 62 },
   { Name = "study_fireplace_glow[graphfx:effects/study_fireplace_glow.lua]", X = 560, Y = 240, Width = 180,
     Height = 195, ImageWidth = 256, ImageHeight = 256, LayerID = 61 },
   { Name = "study_smoke[smoke:study_smoke]", X = 620, Y = 252, Width = 60, Height = 16,
     ImageWidth = 64, ImageHeight = 16, LayerID = 59 },
   -- Three charms above the back door (infos/items.lua gives their highlights).
   { Name = "study_charm", Image = "charm_star.png", X = 110, Y = 20, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
   { Name = "study_knob", Image = "knob.png", X = 186, Y = 24, Width = 56, Height = 56,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
   { Name = "study_orb", Image = "orb.png", X = 252, Y = 28, Width = 56, Height = 56,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
   -- A cat pads along the old chest's lid (infos/critter.lua, layouts/study.lua).
   { Name = "study_cat[critter:study/cat.png]", X = 886, Y = 379, Width = 64, Height = 32,
     ImageWidth = 64, ImageHeight = 32, LayerID = 48 },
   -- At the bottom left, the sign of an archway into the gallery.
   { Name = "study_gallery_door", Image = "gallery_sign.png", X = 130, Y = 594, Width = 160, Height = 70,
     ImageWidth = 256, ImageHeight = 128, LayerID = 40 },
   -- A note pinned to the wall below the fireplace, read in a close-up
   -- (infos/minigames.lua, "study_note"), and above the old chest a cipher
   -- box whose keys open it in the note's order ("study_cipher").
   { Name = "study_note_paper", Image = "note.png", X = 660, Y = 456, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 44 },
   { Name = "study_cipher_box", Image = "cipher_box.png", X = 1030, Y = 350, Width = 64, Height = 56,
     ImageWidth = 64, ImageHeight = 64, LayerID = 44 },
   -- The garden keeper's lantern on the wall between the portrait and the
   -- lamp: a click calls him in for a talk.
   { Name = "study_keeper_lantern", Image = "keeper_lantern.png", X = 424, Y = 220, Width = 48, Height = 96,
     ImageWidth = 64, ImageHeight = 128, LayerID = 45 },
   -- A torn letter on the floor in the bottom right corner, a story item
   -- that a click takes into the inventory.
   { Name = "study_letter", Image = "letter.png", X = 1280, Y = 700, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 40 },
   -- A chess board on the desk, opened close up (infos/minigames.lua, "study_chess").
   { Name = "study_chess_board", Image = "chess_board.png", X = 648, Y = 626, Width = 36, Height = 36,
     ImageWidth = 64, ImageHeight = 64, LayerID = 40 },
   -- A folded map by the bookcase and a locket on the mantel: a click on
   -- either sends it to its button on the play screen.
   { Name = "study_map", Image = "map.png", X = 24, Y = 590, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 40 },
   { Name = "study_locket", Image = "locket.png", X = 566, Y = 246, Width = 32, Height = 32,
     ImageWidth = 32, ImageHeight = 32, LayerID = 40 },
}
