XHintPrerequisites = {
  { RoomItem = "ink_pot", HOUIItem = "ho_ink_pot" },
  { RoomItem = "coin" },
  { RoomItem = "INK_POT", HOUIItem = "ho_other" },
}
