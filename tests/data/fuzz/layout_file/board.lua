Settings = { OrigWidth = 1024, OrigHeight = 768 }
Waypoints = {
  { UID = 5, Pos = { 0.25, 0.5 }, Type = 2, Rot = 90, Layer = 7, Alignment = 1, CustomType = 4, Radius = 0.1, Tag = "Door" },
  { Pos = { 0.1, 0.2 }, Layer = 0 },
  { UID = -3, Tag = "door" },
  { UID = 2147483647 },
  { UID = 2 },
}
Links = { { LinkFrom = 5, LinkTo = 2, OneWay = 1 }, { LinkFrom = 2, LinkTo = 9, IsTagged = true } }
Paths = { { Linear = 1, PathPoints = { 5, 2, 6 } }, { 2, 5, Closed = true } }
Volumes = { { From = { 0.9, 0.1 }, To = { 0.2, 0.6 }, Type = 3 } }
