-- Room items whose hint points at an entry of the hidden-object list.
HintPrerequisites = {
  { RoomItem = "chest_inside_ink_pot", HOUIItem = "ho_chest_inside_ink_pot" },
}
