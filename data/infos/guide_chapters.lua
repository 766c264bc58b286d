-- The strategy guide's chapters, in the order of its contents.
GuideChapters = {
  { Name = "chapter1", Image = "guide/chapter1.png" },
  { Name = "chapter2", Image = "guide/chapter2.png" },
}
