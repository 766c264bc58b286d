StorySummary = {
  { Name = "chapter1", Image = "summary_study", Title = "SUMMARY1_TITLE", Text = "SUMMARY1_TEXT1" },
  { Name = "chapter1", Text = "SUMMARY1_TEXT2" },
}
