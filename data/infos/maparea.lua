-- The areas of the travel maps: the map-room items that draw each one
-- (data/map/map.lua), the keywords that open it, where a visit starts, the
-- rooms that belong to it, its preview picture and the text shown while
-- the pointer is over it. The attic, the collector's edition's chapter,
-- stays locked until the garden is done.
MapArea =
{
   { Name = "Hall", Map = "manor", Item = "map_hall", ItemCurrent = "map_hall_here",
     ItemTasks = "map_hall_tasks", ItemText = "map_hall_name", Preview = "map/hall.png",
     StartRoom = "hall", Rooms = "hall", ActiveText = "MAP_HALL", Icon = "map/icon_hall.png" },
   { Name = "Study", Map = "manor", Unlock = "hall_chest_open", Item = "map_study", ItemCurrent = "map_study_here",
     ItemLocked = "map_study_locked",
     ItemTasks = "map_study_tasks", ItemProgress = "map_study_progress", ItemText = "map_study_name",
     Preview = "map/study.png", StartRoom = "study",
     Rooms = "study, cabinet, chest_inside, chest_lock, desk_cards, study_note, study_cipher",
     ActiveText = "MAP_STUDY", Icon = "map/icon_study.png" },
   { Name = "Gallery", Map = "manor", Unlock = "visited_study", Item = "map_gallery",
     ItemCurrent = "map_gallery_here", ItemText = "map_gallery_name", Preview = "map/gallery.png",
     StartRoom = "gallery", Rooms = "gallery", ActiveText = "MAP_GALLERY" },
   { Name = "Garden", Map = "manor", Unlock = "visited_study", Item = "map_garden", ItemCurrent = "map_garden_here",
     ItemTasks = "map_garden_tasks", ItemText = "map_garden_name", Preview = "map/garden.png",
     PreviewLocked = "map/garden_locked.png", StartRoom = "garden", Rooms = "garden, garden_gate_lock", ActiveText = "MAP_GARDEN",
     Icon = "map/icon_garden.png" },
   { Name = "Attic", Map = "manor", Unlock = "garden_done", Item = "map_attic", ItemCurrent = "map_attic_here",
     ItemLocked = "map_attic_locked", ItemText = "map_attic_name", Preview = "map/attic.png",
     PreviewLocked = "map/locked.png", StartRoom = "attic", Rooms = "attic, attic_picture",
     ActiveText = "MAP_ATTIC", LockedText = "MAP_ATTIC_LOCKED" },
}
