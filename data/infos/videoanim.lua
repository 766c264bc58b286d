VideoAnim = {
  { Name = "chest_open_anim", Video = "chest_open", Frames = "12, 24, 36", IsBlocking = true },
}
