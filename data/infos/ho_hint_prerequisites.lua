-- Room items whose hint points at an entry of the hidden-object list.
HintPrerequisites = {
  { RoomItem = "ink_pot", HOUIItem = "ho_ink_pot" },
}
