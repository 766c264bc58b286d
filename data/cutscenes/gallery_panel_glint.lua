-- A glint over the gallery's panel (the gallery's item
-- "gallery_panel_glint"): the picture of the panel brightens and fades
-- back in two thirds of a second, over and over.
UICutscene =
{
   Settings = { UIFile = "ui/gallery_panel.ui", NativeWidth = 1366, NativeHeight = 768 },
   Elements =
   {
      {
         Name = "glint", Widget = "gallery_panel", WithChildren = true, Additive = true,
         Timeline =
         {
            { Name = "Color", Values = { { Frame = 0, Value = { 1, 1, 1, 0 } }, { Frame = 8, Value = { 1, 1, 1, 0.6 } },
                                         { Frame = 20, Value = { 1, 1, 1, 0 } } } },
         },
      },
   },
}
