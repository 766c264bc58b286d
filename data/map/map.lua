-- The travel map (infos/maps.lua, infos/maparea.lua): a sheet of parchment
-- with the places of the story on it. Each area has its picture, a framed
-- picture shown instead while the player stands there, its name below it
-- (a locked area shows a dark plate in place of its picture)
-- and, where it has work left, a star at its corner; the study shows its
-- search's progress on a gauge, the attic its locked picture until the
-- garden is done. The pictures are painted at build time (data/images.txt).
Info = { Width = 1366, Height = 768 }

Layers =
{
   { Name = "map_bg", Image = "map_bg.png", X = 0, Y = 0, Width = 1366, Height = 768,
     ImageWidth = 2048, ImageHeight = 1024, LayerID = 100 },

   { Name = "map_hall", Image = "hall.png", X = 120, Y = 440, Width = 240, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "map_hall_here", Image = "hall_here.png", X = 120, Y = 440, Width = 240, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 49 },
   { Name = "map_hall_tasks", Image = "task.png", X = 330, Y = 420, Width = 48, Height = 48,
     ImageWidth = 64, ImageHeight = 64, LayerID = 40 },
   { Name = "map_hall_name[text:smallfont]", X = 120, Y = 605, Width = 240, Height = 30,
     ImageWidth = 240, ImageHeight = 30, LayerID = 40 },

   { Name = "map_study", Image = "study.png", X = 430, Y = 300, Width = 240, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "map_study_here", Image = "study_here.png", X = 430, Y = 300, Width = 240, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 49 },
   { Name = "map_study_locked", Image = "locked.png", X = 430, Y = 300, Width = 240, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 48 },
   { Name = "map_study_tasks", Image = "task.png", X = 640, Y = 280, Width = 48, Height = 48,
     ImageWidth = 64, ImageHeight = 64, LayerID = 40 },
   { Name = "map_study_progress[indicator:study_gauge]", X = 680, Y = 340, Width = 60, Height = 80,
     ImageWidth = 64, ImageHeight = 128, LayerID = 40 },
   { Name = "map_study_name[text:smallfont]", X = 430, Y = 465, Width = 240, Height = 30,
     ImageWidth = 240, ImageHeight = 30, LayerID = 40 },

   { Name = "map_gallery", Image = "gallery.png", X = 160, Y = 120, Width = 240, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "map_gallery_here", Image = "gallery_here.png", X = 160, Y = 120, Width = 240, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 49 },
   { Name = "map_gallery_name[text:smallfont]", X = 160, Y = 285, Width = 240, Height = 30,
     ImageWidth = 240, ImageHeight = 30, LayerID = 40 },

   { Name = "map_garden", Image = "garden.png", X = 780, Y = 420, Width = 240, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "map_garden_here", Image = "garden_here.png", X = 780, Y = 420, Width = 240, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 49 },
   { Name = "map_garden_tasks", Image = "task.png", X = 990, Y = 400, Width = 48, Height = 48,
     ImageWidth = 64, ImageHeight = 64, LayerID = 40 },
   { Name = "map_garden_name[text:smallfont]", X = 780, Y = 585, Width = 240, Height = 30,
     ImageWidth = 240, ImageHeight = 30, LayerID = 40 },

   { Name = "map_attic", Image = "attic.png", X = 1000, Y = 120, Width = 240, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 50 },
   { Name = "map_attic_here", Image = "attic_here.png", X = 1000, Y = 120, Width = 240, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 49 },
   { Name = "map_attic_locked", Image = "locked.png", X = 1000, Y = 120, Width = 240, Height = 160,
     ImageWidth = 256, ImageHeight = 256, LayerID = 48 },
   { Name = "map_attic_name[text:smallfont]", X = 1000, Y = 285, Width = 240, Height = 30,
     ImageWidth = 240, ImageHeight = 30, LayerID = 40 },
}
