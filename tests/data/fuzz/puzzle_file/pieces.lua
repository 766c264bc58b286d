Volumes = { { ID = 0, Volumes = { { Min = { 0.1, 0.1 }, Max = { 0.3, 0.3 } }, { Min = { 0.3, 0.1 }, Max = { 0.2, 0.2 } } } },
            { ID = 0, Volumes = { { Min = { 0.5, 0.5 } } } } }
Paths = { { ID = 2, Spline = { { Pos = { 0.1, 0.9 } } } }, { Spline = { { Pos = { 0.1, 0.5 } }, { Pos = { 0.5, 0.4 } }, { Pos = { 0.9, 0.5 } } } } }
Objects = {
  { Type = "swap", Pos = { 0.2, 0.2 }, Vis = "sprite", idle = "tile.png", Volumes = { { ID = 0, Correct = 1 } } },
  { Type = "SWAP", Pos = { 0.2, 0.2 }, Vis = "Sprite", idle = "tile.png", Volumes = { { ID = 0 } } },
  { Type = "slider", Vis = "sprite", idle = "knob.png", Path = { ID = 2, SnapBackToStart = 1, SnapSpeed = 3 } },
  { Type = "slider", Vis = "sprite", idle = "knob.png", Path = { ID = -1 } },
  { Type = "spin", Pos = { 0.7, 0.7 }, Vis = "biped", idle = "none", Friction = 0 },
  { Type = "pivot", Pos = { 0.5, 0.5 }, Vis = "item", idle = "lever", SnapAngle = 0, TargetRotation = 720 },
  { Type = "pickup", ID = 3, Pos = { 0.3, 0.3 }, Vis = "sprite", idle = "lever.png", SnapDistance = 1 },
  { Type = "nothing" },
}
