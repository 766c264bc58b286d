-- The strategy guide's pages: one for each room of the walkthrough. A page
-- opens by itself when the guide is opened in its room; a bracketed
-- "page:name" in a line links to another page, "set:name[picture]" to a
-- picture of an image set.
GuideEntries = {
  { Name = "guide_hall", Chapter = "chapter1", Layout = "guide_text", Title = "GUIDE_HALL_TITLE",
    Text = "GUIDE_HALL_1; GUIDE_HALL_2; GUIDE_TO_STUDY[page:guide_study]", Image = "guide/hall.png",
    Caption = "GUIDE_HALL_CAPTION", Thumbnails = "rooms", LocationInfo = "hall" },
  { Name = "guide_study", Chapter = "chapter1", Layout = "guide_text", Title = "GUIDE_STUDY_TITLE",
    Text = "GUIDE_STUDY_1; GUIDE_TO_HALL[page:guide_hall]", Image = "guide/study.png",
    Caption = "GUIDE_STUDY_CAPTION", Thumbnails = "rooms", LocationInfo = "study" },
  { Name = "guide_garden", Chapter = "chapter2", Layout = "guide_text", Title = "GUIDE_GARDEN_TITLE",
    Text = "GUIDE_GARDEN_1; GUIDE_TO_STUDY[page:guide_study]; GUIDE_SEE_GARDEN[set:rooms[guide/garden.png]]",
    Image = "guide/garden.png", Caption = "GUIDE_GARDEN_CAPTION", Thumbnails = "rooms", LocationInfo = "garden" },
}
