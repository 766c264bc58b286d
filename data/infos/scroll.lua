-- Drifting layers of the garden.
ScrollLayers =
{
   { Name = "garden_clouds", Image = "clouds", Speed = { 0.02, 0 }, Duration = 30, EndActions = "RESTART_SCROLL[garden_clouds]",
     Actions = { { Time = 10, Actions = "PLAY_SOUND[wind]" }, { Time = 20, Actions = "PLAY_SOUND[birds]" } } },
}
