-- An interface cutscene over the three widgets of ui_three_panel.ui, for
-- the interface cutscene editor's tests, authored for 1366 by 768 pixels.
-- "left" moves, grows, turns and reddens between frames 0 and 4 (its only
-- rotation key lies on frame 4); "right" has no keys; "wide" only grows.
UICutscene =
{
   Settings = { UIFile = "ui/three.ui", NativeWidth = 1366, NativeHeight = 768 },
   Elements =
   {
      {
         Name = "left", Widget = "Left", WithChildren = false, Additive = false,
         Timeline =
         {
            { Name = "Pos", Values = { { Frame = 0, Value = { 0.0915080527, 0.234375 } },
                                       { Frame = 4, Value = { 0.3, 0.4 } } } },
            { Name = "Size", Values = { { Frame = 0, Value = { 0.0366032211, 0.078125 } },
                                        { Frame = 4, Value = { 0.05, 0.1 } } } },
            { Name = "Rotation", Values = { { Frame = 4, Value = 45 } } },
            { Name = "Color", Values = { { Frame = 0, Value = { 1, 1, 1, 1 } },
                                         { Frame = 4, Value = { 1, 0, 0, 1 } } } },
         },
      },
      { Name = "right", Widget = "Right" },
      {
         Name = "wide", Widget = "Wide",
         Timeline =
         {
            { Name = "Size", Values = { { Frame = 0, Value = { 0.0732064422, 0.078125 } },
                                        { Frame = 4, Value = { 0.1, 0.2 } } } },
         },
      },
   },
}
