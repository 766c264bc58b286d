-- Motion settings of the demo's item animations.
ItemAnim = {
  { Name = "float", RandomMoveSpeed = 0.5, HoverTime = 1.5, HoverMouse = true },
  { Name = "spin", RotationSpeed = 2.0, MoveToFoundSlotSpeed = 4.0 },
  { Name = "drift", RandomMoveSpeed = 0.25, ProcessOnMove = false },
}
