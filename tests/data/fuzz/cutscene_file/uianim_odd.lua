-- Settings and elements of the wrong kinds and sizes.
UICutscene =
{
   Settings = { UIFile = 12, NativeWidth = 0, NativeHeight = -768 },
   Elements =
   {
      "not an element",
      { Name = 3, Widget = { }, WithChildren = "yes",
        Timeline = { { Name = "Pos", Values = { { Frame = 1e9, Value = { 0/0, 1e38 } }, { Frame = -4 } } },
                     { Name = "Color", Values = { { Frame = 2, Value = { 9, -9, 0/0, 2 } } } },
                     { Name = "Rotation", Values = { { Frame = 3, Value = 1e30 } } } } },
      { },
   },
}
for i = 1, 300 do UICutscene.Elements[#UICutscene.Elements + 1] = { Name = "e" .. i } end
