j-- Map areas: every item key, keyword sets with conditions and defaults, room lists, a second
-- default, a repeated name and rows missing their map or item.
MapArea = {
  { Name = "Hall", Map = "manor", Item = "map_hall", ItemCurrent = "map_hall_here", ItemTasks = "map_hall_tasks",
    ItemProgress = "map_hall_gauge", ItemText = "map_hall_name", Preview = "map/hall.png, map/hall_lit.png[lamp]",
    StartRoom = "hall", Rooms = "hall|hall_closet, ,", ActiveText = "MAP_HALL" },
  { Name = "Attic", Map = "MANOR", Unlock = "garden_done & !storm", Item = "map_attic", ItemLocked = "map_attic_locked",
    PreviewLocked = "map/locked.png", StartRoom = "attic[bonus], loft, cellar", LockedText = "A[k[2]],B",
    Rooms = "attic,attic_picture" },
  { Name = "hall", Map = "manor", Item = "again" },
  { Name = "NoItem", Map = "manor" },
  { Name = "NoMap", Item = "x" },
  { Name = "Odd", Map = 3, Item = true, StartRoom = {} },
}
