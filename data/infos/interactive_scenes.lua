InteractiveScenes = {
  { Name = "keeper", Panel = "dialog", Text = "keeper_hello", Title = "keeper_title", Image = "keeper",
    Option = "keeper_ask", Next = "keeper_answer" },
  { Name = "keeper", Option = "keeper_leave", Action = "close_dialog" },
  { Name = "keeper_answer", Panel = "dialog", Text = "keeper_answer_text", Option = "keeper_thanks" },
  -- The garden's scarecrow: asked, it tells how the gate's lamps are lit;
  -- or the player walks on.
  { Name = "garden_scarecrow", Panel = "garden_talk", Title = "TALK_SCARECROW_TITLE", Text = "TALK_SCARECROW_HELLO",
    Image = "garden/scarecrow_face.png", Option = "TALK_SCARECROW_ASK", Action = "ask_garden_scarecrow",
    Next = "garden_scarecrow_hint" },
  { Name = "garden_scarecrow", Option = "TALK_SCARECROW_LEAVE" },
  { Name = "garden_scarecrow_hint", Panel = "garden_talk", Title = "TALK_SCARECROW_TITLE", Text = "TALK_SCARECROW_HINT",
    Image = "garden/scarecrow_face.png", Option = "TALK_SCARECROW_THANKS" },
}
