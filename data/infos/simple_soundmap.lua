SimpleSoundmap = {
  { Name = "door_hover", MapTo = "ui_hover" },
}
