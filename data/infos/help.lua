-- The help screen's topics; rows of one title are the pages of one topic.
Help = {
  { Title = "HELP_BASICS", Layout = "help_page", Text = "HELP_BASICS_1", Image = "help/help_click.png" },
  { Title = "HELP_BASICS", Text = "HELP_BASICS_2" },
  { Title = "HELP_HINTS", Layout = "help_page", Text = "HELP_HINTS_1" },
}
