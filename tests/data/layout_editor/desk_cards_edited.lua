Settings =
{
   OrigWidth = 1366,
   OrigHeight = 768,
}
Waypoints =
{
   {
      UID = 1,
      Pos = { 0.300000, 0.320000 },
      Type = 0,
      Rot = 0.000000,
      Layer = -1,
      Alignment = 0,
      CustomType = -1,
      Tag = "card_1",
   },
   {
      UID = 2,
      Pos = { 0.500000, 0.320000 },
      Type = 0,
      Rot = 0.000000,
      Layer = -1,
      Alignment = 0,
      CustomType = -1,
      Tag = "card_2",
   },
   {
      UID = 3,
      Pos = { 0.700000, 0.320000 },
      Type = 0,
      Rot = 0.000000,
      Layer = -1,
      Alignment = 0,
      CustomType = -1,
      Tag = "card_3",
   },
   {
      UID = 4,
      Pos = { 0.300000, 0.680000 },
      Type = 0,
      Rot = 0.000000,
      Layer = -1,
      Alignment = 0,
      CustomType = -1,
      Tag = "card_4",
   },
   {
      UID = 5,
      Pos = { 0.500000, 0.680000 },
      Type = 0,
      Rot = 0.000000,
      Layer = -1,
      Alignment = 0,
      CustomType = -1,
      Tag = "card_5",
   },
   {
      UID = 6,
      Pos = { 0.700000, 0.680000 },
      Type = 0,
      Rot = 10.000000,
      Layer = -1,
      Alignment = 0,
      CustomType = -1,
      Tag = "card_6",
   },
   {
      UID = 7,
      Pos = { 0.100000, 0.240000 },
      Type = 1,
      Rot = 0.000000,
      Layer = -1,
      Alignment = 0,
      CustomType = -1,
      Tag = "found_1",
   },
   {
      UID = 8,
      Pos = { 0.100000, 0.500000 },
      Type = 1,
      Rot = 0.000000,
      Layer = -1,
      Alignment = 0,
      CustomType = -1,
      Tag = "found_2",
   },
   {
      UID = 9,
      Pos = { 0.100000, 0.760000 },
      Type = 1,
      Rot = 0.000000,
      Layer = -1,
      Alignment = 0,
      CustomType = -1,
      Tag = "found_3",
   },
   {
      UID = 10,
      Pos = { 0.500000, 0.911458313 },
      Type = 2,
      Rot = 0.000000,
      Layer = -1,
      Alignment = 0,
      CustomType = -1,
   },
}
Links =
{
   {
      LinkFrom = 1,
      LinkTo = 2,
   },
   {
      LinkFrom = 2,
      LinkTo = 3,
   },
}
Paths =
{
   {
      PathPoints =
      {
         7,
         8,
         9,
      },
   },
}
Volumes =
{
   {
      From = { 0.219619334, 0.1953125 },
      To = { 0.805270851, 0.846354187 },
      Type = 1,
   },
}
