-- The states the demo's items switch between.
ItemStates =
{
   { Name = "door_closed", Image = "study_door_closed", Keywords = "door_open:door_open" },
   { Name = "door_open", Image = "study_door_open", Duration = 0.75, IsCorrect = true, OnChangeTo = "PLAY_SOUND[door]" },
   { Name = "lamp_lit", Image = "oil_lamp_lit", Rotation = 0, OffsetX = 0, OffsetY = -4 },
   -- The hall's chest opens once, for the key made from its two halves; a
   -- game that knows the chest is open shows it open.
   { Name = "hall_chest_locked", Keywords = "hall_chest_open:hall_chest_open" },
   { Name = "hall_chest_open", Image = "chest_open.png", IsCorrect = true, Duration = 0 },
   { Name = "hall_lamp_dark", Keywords = "hall_lamp_lit:hall_lamp_lit" },
   { Name = "hall_lamp_lit", Image = "lamp_lit.png", IsCorrect = true, Duration = 0 },
   -- The study's chest: a click on it shut opens its lock, and it opens once it is unlocked.
   { Name = "old_chest_shut", OnLeftClick = "open_chest_lock", Keywords = "chest_unlocked:old_chest_open" },
   { Name = "old_chest_open", Image = "old_chest_open.png", IsCorrect = true, Duration = 0 },
   -- The study's lamp burns once the keyword says it was lit; dark or lit,
   -- a click on it goes on to the lamp's own use (it rocks).
   { Name = "study_lamp_dark", Keywords = "study_lamp_lit:study_lamp_lit", PassiveState = true },
   { Name = "study_lamp_lit", Image = "lamp_lit.png", Duration = 0, PassiveState = true },
   -- The study's lever tilts over when clicked and back after three
   -- seconds; once the dial has been set it stays over. The dial turns by
   -- dragging, in three steps from upright to upside down.
   -- Pulled over, it raises the gauge on the floor; back up, the gauge sinks.
   { Name = "study_lever_up", Rotation = 330, Duration = 0.3, LeftClick = "study_lever_down",
     Keywords = "study_dial_set:study_lever_held", OnChangeTo = "lower_study_gauge" },
   { Name = "study_lever_down", Rotation = 30, Duration = 0.3, TimerEvents = "time[3],ToState['study_lever_up']",
     Keywords = "study_dial_set:study_lever_held", OnChangeTo = "raise_study_gauge" },
   { Name = "study_lever_held", Rotation = 30, Duration = 0.3, OnChangeTo = "raise_study_gauge" },
   { Name = "study_dial", Rotation = 0, CanDragRotate = "min[0],max[180],steps[3],sound[click]",
     OnDragDone = "set_study_dial" },
   -- The attic's torn picture: a click opens its close-up, and it shows
   -- whole once the close-up is solved.
   { Name = "attic_picture_torn", OnLeftClick = "open_attic_picture", Keywords = "attic_picture_whole:attic_picture_whole" },
   { Name = "attic_picture_whole", Image = "whole_picture.png", IsCorrect = true, Duration = 0 },
   -- The cabinet's drawer, opened by its trigger once the puzzle is solved.
   { Name = "cabinet_drawer_shut" },
   { Name = "cabinet_drawer_open", Image = "drawer_open.png", IsCorrect = true, Duration = 0 },
   -- The notes on the gallery's music stand slide across its columns.
   { Name = "gallery_note_free", CanDragX = true },
}
