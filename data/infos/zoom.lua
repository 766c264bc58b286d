-- Close-up views of the demo's rooms.
Zoom =
{
   -- The lens over the study's desk: twice as large, round, and the only
   -- place where the ink pot shows. Its frame is the lens item's picture.
   { Name = "desk_zoom", Mask = "study/desk_lens_mask.png", Scale = { 2, 2 }, HiddenItems = "study_ink_pot" },
   -- The gallery's lens: twice as large, round, and the only place where
   -- its star shows.
   { Name = "gallery_zoom", Mask = "gallery/lens_mask.png", Scale = { 2, 2 }, HiddenItems = "gallery_star" },
}
