-- The settings screen leaves: it tips over a little and falls off the
-- bottom of the screen, fading, in eight frames.
UICutscene =
{
   Settings = { UIFile = "ui/settings.ui", NativeWidth = 1366, NativeHeight = 768 },
   Elements =
   {
      {
         Name = "screen", Widget = "Settings", WithChildren = true,
         Timeline =
         {
            { Name = "Pos", Values = { { Frame = 0, Value = { 0.5, 0.5 } }, { Frame = 8, Value = { 0.5, 1.5 } } } },
            { Name = "Size", Values = { { Frame = 0, Value = { 1, 1 } } } },
            { Name = "Rotation", Values = { { Frame = 0, Value = 0 }, { Frame = 8, Value = 12 } } },
            { Name = "Color", Values = { { Frame = 0, Value = { 1, 1, 1, 1 } }, { Frame = 8, Value = { 1, 1, 1, 0.3 } } } },
         },
      },
   },
}
