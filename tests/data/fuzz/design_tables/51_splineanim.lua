c-- How pieces wander along splines and fly when found, named by the
-- spline_move animation's parameters.
SplineAnim = {
  { Name = "drift", Speed = 0.08, FoundSpeed = 0.2, UseLinks = true, Rotate = 1, WaypointType = 2 },
  { Name = "fish", FoundRotationCount = 0, RenderOverFX = true },
  { Name = "DRIFT", Speed = 0.5 },
  { Speed = 0.3 },
  { Name = "", WaypointType = "x" },
  { Name = 12, FoundRotationCount = -2, Speed = "fast" },
}
