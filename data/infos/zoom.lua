-- Close-up views of the demo's rooms.
Zoom =
{
   { Name = "desk_zoom", Image = "study_desk_zoom", Mask = "study_desk_mask", Scale = { 2, 2 },
     HiddenItems = "ink_pot", HideItems = "oil_lamp|brass_key" },
}
