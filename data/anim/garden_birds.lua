-- The garden's birds: five of them sit on the marks of layouts/garden.lua,
-- fly to another mark now and then, and take off when the pointer comes
-- near. They never take a click from what lies under them.
garden_birds =
{
   Layout = "garden",
   Image = "garden_bird",
   IdlePostcat = "_fly",
   MovePostcat = "_sit",
   Behaviour = "flee_mouse",
   ObjectCount = 5,
   MoveSpeed = 320,
   IdleTime = 5,
   TrailTime = 0.05,
   TrailDuration = 0.25,
   TrailCount = 3,
   TrailTransparency = 0.3,
   ClickThru = true,
}
