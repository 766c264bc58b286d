Volumes =
{
   {
      ID = 0,
      Volumes =
      {
         {
            Min = { 0.125000, 0.125000 },
            Max = { 0.375000, 0.375000 },
         },
      },
   },
   {
      ID = 3,
      Volumes =
      {
         {
            Min = { 0.500000, 0.500000 },
            Max = { 0.750000, 0.625000 },
         },
         {
            Min = { 0.500000, 0.625000 },
            Max = { 0.625000, 0.875000 },
         },
      },
   },
}
Paths =
{
   {
      ID = 1,
      Spline =
      {
         {
            Pos = { 0.250000, 0.750000 },
         },
         {
            Pos = { 0.500000, 0.812500 },
         },
         {
            Pos = { 0.750000, 0.750000 },
         },
      },
   },
}
Objects =
{
   {
      Type = "pivot",
      ID = 0,
      Pos = { 0.250000, 0.250000 },
      Size = { 0.125000, 0.125000 },
      Pivot = { 0.500000, 0.250000 },
      Rotation = 90.000000,
      SnapDistance = -1.000000,
      Vis = "sprite",
      idle = "lever.png",
      start = "lever_start.png",
      moving = "lever.png",
      correct = "lever.png",
      action = "lever.png",
      InitialRotation = 90.000000,
      TargetRotation = 180.000000,
      SnapAngle = 45.000000,
   },
   {
      Type = "pickup",
      ID = 1,
      Pos = { 0.500000, 0.500000 },
      Size = { 0.062500, 0.062500 },
      Pivot = { 0.500000, 0.500000 },
      Rotation = 0.000000,
      SnapDistance = 0.250000,
      Vis = "sprite",
      idle = "gem.png",
      start = "gem.png",
      moving = "gem.png",
      correct = "gem.png",
      action = "gem.png",
      Volumes =
      {
         {
            ID = 0,
            Correct = 1,
         },
         {
            ID = 3,
            Correct = 0,
         },
      },
   },
   {
      Type = "swap",
      ID = 2,
      Pos = { 0.625000, 0.562500 },
      Size = { 0.062500, 0.062500 },
      Pivot = { 0.500000, 0.500000 },
      Rotation = 0.000000,
      SnapDistance = -1.000000,
      Vis = "sprite",
      idle = "slab.png",
      start = "slab.png",
      moving = "slab_moving.png",
      correct = "slab.png",
      action = "slab.png",
      Volumes =
      {
         {
            ID = 3,
            Correct = 1,
         },
      },
   },
   {
      Type = "slider",
      ID = 3,
      Pos = { 0.250000, 0.750000 },
      Size = { 0.062500, 0.062500 },
      Pivot = { 0.500000, 0.500000 },
      Rotation = 0.000000,
      SnapDistance = 0.000000,
      Vis = "sprite",
      idle = "knob.png",
      start = "knob.png",
      moving = "knob.png",
      correct = "knob.png",
      action = "knob.png",
      Path =
      {
         ID = 1,
         SnapBackToStart = 1,
         SnapSpeed = 0.500000,
      },
      Volumes =
      {
         {
            ID = 0,
            Correct = 1,
         },
      },
   },
   {
      Type = "spin",
      ID = 4,
      Pos = { 0.750000, 0.250000 },
      Size = { 0.125000, 0.125000 },
      Pivot = { 0.500000, 0.500000 },
      Rotation = 0.000000,
      SnapDistance = 0.000000,
      Vis = "sprite",
      idle = "wheel.png",
      start = "wheel.png",
      moving = "wheel.png",
      correct = "wheel.png",
      action = "wheel.png",
      Friction = 0.250000,
   },
}
