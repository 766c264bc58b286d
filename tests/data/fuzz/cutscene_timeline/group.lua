Native = { 1024, 768 }
Timeline =
{
   {
      Name = "Pos",
      Type = 1,
      Default = { 0.000000, 0.000000 },
      Values =
      {
         { Frame = 0, Value = { 0.500000, 0.500000 } },
         { Frame = 45, Value = { 0.250000, 0.750000 } },
         { Frame = 90, Value = { 0.500000, 0.250000 } },
      },
   },
   {
      Name = "Color",
      Values =
      {
         { Frame = 10, Value = { 1.000000, 0.500000, 0.250000, 1.000000 } },
         { Frame = 60, Value = { 1.000000, 1.000000, 1.000000, 0.000000 } },
      },
   },
   {
      Name = "rotation",
      Values = { { Frame = 30, Value = 90 }, { Value = -45 }, "skip" },
   },
   {
      Name = "Texture",
      Values = { { Frame = 20, Value = "particles/spark.png" }, { Frame = 70 } },
   },
   { Name = "Unknown", Values = { { Frame = 5, Value = 1 } } },
}
