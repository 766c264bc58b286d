-- Critter items: an animal or figure named by the item's extra string, a
-- biped (IdleAnim) or a picture (the row's name), walking over MoveTime
-- seconds from the layout's waypoint StartPoint (a UID; where it stands
-- without one) to the waypoint Movement names (a tag or UID).
Critter = {
  -- The study's cat pads along the old chest's lid.
  { Name = "study/cat.png", MoveTime = 6, MoveIdle = true, StartPoint = 1, Movement = "cat_end" },
  -- The gallery's mouse runs along its first row.
  { Name = "gallery/mouse.png", MoveTime = 4, MoveIdle = true, StartPoint = 1, Movement = "mouse_end" },
}
