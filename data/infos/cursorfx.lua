-- The pointer's particle trails, by cursor file name: the study's wand
-- and the garden's way-back cursor trail sparks and burst them on press and
-- release; the hall's cursors have rows without particles, so that a trail
-- brought along from another room ends when they show.
CursorFX = {
  { Name = "default", MovePart = "cursor_trail", MouseDownPart = "cursor_click[8]" },
  { Name = "wand", MovePart = "cursor_trail", DragPart = "cursor_trail", MouseDownPart = "cursor_click[8]",
    MouseUpPart = "cursor_click[4]" },
  { Name = "cursor_03", MovePart = "cursor_trail", MouseDownPart = "cursor_click[8]", MouseUpPart = "cursor_click[4]" },
  { Name = "arrow" },
  { Name = "cursor_04" },
}
