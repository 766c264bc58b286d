VideoSync = {
  { Name = "chest_lid", VideoObj = "chest_open_anim", Target = "study_chest_coin", SyncPos = true, SyncAlpha = true,
    FrameFrom = 12, FrameTo = 36, AlignTargetY = 1.0 },
}
