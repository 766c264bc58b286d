-- The study, behind the hall's door: its walls, the door back, the old
-- chest with the coin it holds, a banner stirring on the wall (a vertex
-- animation), the scholar standing by (a biped; a click makes him wave), a
-- clock on the wall whose wheels and seconds hand turn, and a reading lamp
-- that lights when the player first comes in, throws its light on the wall
-- and rocks when it is clicked, a lever and a dial on the wall right of the
-- clock, which their item states move, a cabinet on the wall above them whose
-- click opens its close-up, at the right the door out into the garden with
-- a diary to leaf through and a gauge that the lever raises on the floor
-- below it, on the floor between the scholar and the chest a desk under a
-- magnifying lens that shows the ink pot on it, which only the lens shows,
-- and a portrait on the wall whose eyes follow the pointer.
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "study_bg", Image = "study_bg.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },
   { Name = "study_exit", Image = "door.png", X = 100, Y = 176, Width = 200, Height = 400,
     ImageWidth = 256, ImageHeight = 512, LayerID = 90 },
   { Name = "old_chest", Image = "old_chest.png", X = 860, Y = 420, Width = 256, Height = 256,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "coin", Image = "coin.png", X = 956, Y = 492, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 40 },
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
   { Name = "lamp_light", Image = "lamp_light.png", X = 286, Y = 354, Width = 192, Height = 192,
     ImageWidth = 256, ImageHeight = 256, LayerID = 70 },
   { Name = "study_garden_door", Image = "garden_door.png", X = 1150, Y = 176, Width = 200, Height = 400,
     ImageWidth = 256, ImageHeight = 512, LayerID = 90 },
   { Name = "study_lever", Image = "lever.png", X = 980, Y = 250, Width = 24, Height = 120,
     ImageWidth = 32, ImageHeight = 128, LayerID = 45 },
   { Name = "study_dial", Image = "dial.png", X = 1050, Y = 278, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 45 },
   { Name = "study_cabinet", Image = "cabinet.png", X = 960, Y = 20, Width = 170, Height = 190,
     ImageWidth = 256, ImageHeight = 256, LayerID = 80 },
   { Name = "study_desk", Image = "desk.png", X = 645, Y = 540, Width = 210, Height = 128,
     ImageWidth = 256, ImageHeight = 128, LayerID = 55 },
   { Name = "ink_pot", Image = "ink_pot.png", X = 730, Y = 580, Width = 40, Height = 40,
     ImageWidth = 64, ImageHeight = 64, LayerID = 46 },
   { Name = "desk_lens[zoom:desk_zoom]", Image = "desk_lens.png", X = 686, Y = 540, Width = 128, Height = 128,
     ImageWidth = 128, ImageHeight = 128, LayerID = 20 },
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
   -- Three charms above the back door (infos/items.lua gives their highlights).
   { Name = "study_charm", Image = "charm_star.png", X = 110, Y = 20, Width = 64, Height = 64,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
   { Name = "study_knob", Image = "knob.png", X = 186, Y = 24, Width = 56, Height = 56,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
   { Name = "study_orb", Image = "orb.png", X = 252, Y = 28, Width = 56, Height = 56,
     ImageWidth = 64, ImageHeight = 64, LayerID = 80 },
}
