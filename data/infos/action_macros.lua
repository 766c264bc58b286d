-- Named action lists with parameters: OPEN_DOOR[study_door] shows the open
-- door and plays its sound; a second parameter picks another sound.
ActionMacros =
{
   { Name = "OPEN_DOOR", Macro = "SET_STATE[$%p1%|door_open], TRIGGER_SOUND[%p2:door%]" },
   { Name = "OPEN_DOOR", Macro = "SET_STATE[$%p1%|door_open], TRIGGER_SOUND[%p2%]" },
   { Name = "LIGHT_LAMP", Macro = "SET_STATE[$%p1:oil_lamp%|lamp_lit], SET_KEYWORD[lamp_lit]" },
}
