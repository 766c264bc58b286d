SoftbodyCache =
{
   Width = 1366,
   Height = 768,
   Entries =
   {
      { Name = "softbody/other.lua",
        UnfixedData = { { x = 0, y = 0, LastPos = { 0, 0 }, Pos = { 0.5, 0.5 }, Speed = { 0, 1 } } },
        UnfixedForces = { "Force[1.000000]", "Progress[(0.1;0.2)]" } },
      { Name = "softbody/empty.lua" },
   },
}
