-- The pictures of the strategy guide, in the image set "rooms".
GuideImages = {
  { Sets = "rooms", Image = "guide/hall.png", Caption = "GUIDE_HALL_CAPTION" },
  { Sets = "rooms", Image = "guide/study.png", Caption = "GUIDE_STUDY_CAPTION" },
  { Sets = "rooms", Image = "guide/garden.png", Caption = "GUIDE_GARDEN_CAPTION" },
}
