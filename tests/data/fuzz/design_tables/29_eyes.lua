MEyes = {
  { Name = "portrait_eyes", Background = "eyes_bg", Pupil = "eyes_pupil", MaxRangeH = { -4, 4 }, MaxRangeV = { -2, 2 },
    Offsets = { { Offset = { -12, 0 } }, { Offset = { 12, 0 } } } },
}
