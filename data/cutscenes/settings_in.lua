-- The settings screen drops in from above the screen, fading up as it
-- comes, with a whoosh: the picture of the whole panel (every widget on
-- it) moves from one screen above to its place in nine frames.
UICutscene =
{
   Settings = { UIFile = "ui/settings.ui", NativeWidth = 1366, NativeHeight = 768 },
   Elements =
   {
      {
         Name = "screen", Widget = "Settings", WithChildren = true, Additive = false,
         Timeline =
         {
            { Name = "Pos", Values = { { Frame = 0, Value = { 0.5, -0.5 } }, { Frame = 9, Value = { 0.5, 0.5 } } } },
            { Name = "Size", Values = { { Frame = 0, Value = { 1, 1 } } } },
            { Name = "Color", Values = { { Frame = 0, Value = { 1, 1, 1, 0.2 } }, { Frame = 9, Value = { 1, 1, 1, 1 } } } },
            { Name = "Sound", Values = { { Frame = 1, Value = "whoosh" } } },
         },
      },
   },
}
