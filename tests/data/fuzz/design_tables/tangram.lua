#TangramData = {
  { Name = "gallery_tangram", File = "gallery_tangram", BGScene = "bg/x.lua", Layer = 2,
    OverlayImageSet = "over.png, | over2.png", ColorImageSet = "colour|colour2" },
  { File = "nameless" },
  { Name = 7 },
}
