-- The gallery's two birds: they sit on the marks of layouts/gallery.lua,
-- flit to another mark now and then, and take off when the pointer comes
-- near. They never take a click from what lies under them.
gallery_birds =
{
   Layout = "gallery",
   Image = "garden_bird",
   IdlePostcat = "_fly",
   MovePostcat = "_sit",
   Behaviour = "flee_mouse",
   ObjectCount = 2,
   MoveSpeed = 200,
   IdleTime = 4,
   ClickThru = true,
}
