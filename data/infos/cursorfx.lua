CursorFX = {
  { Name = "default", MovePart = "cursor_trail", MouseDownPart = "cursor_click[8]" },
}
