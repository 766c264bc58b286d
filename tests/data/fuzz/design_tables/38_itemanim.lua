VItemAnim = {
  { Name = "float", RandomMoveSpeed = 1.5, HoverTime = 2, HoverMouse = true, ProcessOnMove = false },
  { Name = "spin", RotationSpeed = 3 },
  { Name = "FLOAT" },
}
