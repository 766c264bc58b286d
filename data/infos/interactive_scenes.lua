InteractiveScenes = {
  { Name = "keeper", Panel = "dialog", Text = "keeper_hello", Title = "keeper_title", Image = "keeper",
    Option = "keeper_ask", Next = "keeper_answer" },
  { Name = "keeper", Option = "keeper_leave", Action = "close_dialog" },
  { Name = "keeper_answer", Panel = "dialog", Text = "keeper_answer_text", Option = "keeper_thanks" },
}
