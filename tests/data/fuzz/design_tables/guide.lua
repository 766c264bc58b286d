?-- The strategy guide's three tables in one file: entries merged by name,
-- a row without a chapter, layouts in two spellings, links in the bodies,
-- a repeated chapter, and pictures in several sets, one of them repeated.
GuideEntries = {
  { Name = "arrival", Chapter = "Prologue", Layout = "plain", Title = "Arrival", Thumbnails = "garden",
    Text = "Take the lantern, Read the letter [ page : letter ]" },
  { Name = "ARRIVAL", Chapter = "Garden", Layout = "ignored", Text = "Open[set:garden[shed.png]]" },
  { Name = "letter", Chapter = "prologue", Layout = "PLAIN", Text = "[plain] line;; Go[page]|x[a:b:c]tail" },
  { Name = "dropped", Layout = "plain" },
  { Name = "well", Chapter = "Garden", Layout = "wide", Text = "Lower the bucket" },
  "not a row",
}
GuideChapters = {
  { Name = "Prologue", Image = "prologue.png" },
  { Name = "Garden" },
  { Image = "nameless.png" },
  { Name = "prologue", Image = "again.png" },
}
GuideImages = {
  { Sets = "garden", Image = "gate.png", Caption = "The gate" },
  { Sets = "garden; well", Image = "well.png", Caption = "The well" },
  { Sets = " garden | well ,night", Image = "bucket.png" },
  { Sets = "night", Image = "GATE.png", Caption = "Midnight" },
  { Sets = ",;|", Image = "lost.png" },
  { Image = "none.png" },
}
