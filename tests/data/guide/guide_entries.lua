-- The guide of the tests: a prologue of three pages in one layout (named in
-- two spellings), a garden chapter in a second layout and in a layout that
-- has no panel, a page continued by a second row, links to a page and to a
-- picture, and a row dropped for its missing chapter.
GuideEntries = {
    { Name = "arrival", Chapter = "Prologue", Layout = "guide_plain", Title = "Arrival",
      Text = "Take the lantern, Read the letter [ page : letter ]", Image = "gate.png", Caption = "The gate",
      Thumbnails = "garden" },
    { Name = "letter", Chapter = "Prologue", Layout = "guide_plain", Title = "The letter", Text = "A plain line" },
    { Name = "ARRIVAL", Chapter = "Garden", Layout = "guide_wide", Title = "Not read",
      Text = "Open the garden[set:garden[shed.png]]" },
    { Name = "cellar", Chapter = "prologue", Layout = "GUIDE_PLAIN", Title = "The cellar", Text = "Down the stairs" },
    { Name = "broken", Chapter = "", Layout = "guide_plain", Title = "Dropped" },
    { Name = "well", Chapter = "Garden", Layout = "guide_wide", Title = "The well",
      Text = "Lower the bucket|Back to the gate[page:arrival]" },
    "not a row",
    { Name = "shed", Chapter = "Garden", Layout = "guide_missing", Title = "The shed" },
}
