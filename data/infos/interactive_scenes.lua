InteractiveScenes = {
  -- The garden's scarecrow: asked, it tells how the gate's lamps are lit;
  -- or the player walks on.
  { Name = "garden_scarecrow", Panel = "garden_talk", Title = "TALK_SCARECROW_TITLE", Text = "TALK_SCARECROW_HELLO",
    Image = "garden/scarecrow_face.png", Option = "TALK_SCARECROW_ASK", Action = "ask_garden_scarecrow",
    Next = "garden_scarecrow_hint" },
  { Name = "garden_scarecrow", Option = "TALK_SCARECROW_LEAVE" },
  { Name = "garden_scarecrow_hint", Panel = "garden_talk", Title = "TALK_SCARECROW_TITLE", Text = "TALK_SCARECROW_HINT",
    Image = "garden/scarecrow_face.png", Option = "TALK_SCARECROW_THANKS" },
}
