-- A frame flying in from the top with a turn, a fade and a sound.
UICutscene =
{
   Settings = { UIFile = "ui/options.ui", NativeWidth = 1366, NativeHeight = 768 },
   Elements =
   {
      {
         Name = "frame", Widget = "Frame", WithChildren = true, Additive = false,
         Timeline =
         {
            { Name = "Pos", Type = 1, Values = { { Frame = 0, Value = { 0.5, -0.5 } }, { Frame = 12, Value = { 0.5, 0.5 } } } },
            { Name = "Size", Type = 1, Values = { { Frame = 0, Value = { 0.6, 0.8 } } } },
            { Name = "Rotation", Type = 0, Values = { { Frame = 0, Value = -20 }, { Frame = 12, Value = 0 } } },
            { Name = "Color", Type = 3, Values = { { Frame = 0, Value = { 1, 1, 1, 0 } }, { Frame = 8, Value = { 1, 1, 1, 1 } } } },
            { Name = "Sound", Type = 6, Values = { { Frame = 1, Value = "whoosh" } } },
         },
      },
      { Name = "title", Widget = "Title", Additive = true },
   },
}
