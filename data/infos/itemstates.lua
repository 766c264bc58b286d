-- The states the demo's items switch between.
ItemStates =
{
   { Name = "door_closed", Image = "study_door_closed", Keywords = "door_open:door_open" },
   { Name = "door_open", Image = "study_door_open", Duration = 0.75, IsCorrect = true, OnChangeTo = "PLAY_SOUND[door]" },
   { Name = "lamp_lit", Image = "oil_lamp_lit", Rotation = 0, OffsetX = 0, OffsetY = -4 },
}
