-- Watching eyes: the pictures of an eye, its pupil and what lies over it,
-- how far the pupils move each way (a share of the eye's size) and how
-- long they take, what steers them, and where each eye sits relative to the
-- eyes' centre (screen fractions).
Eyes = {
  -- The study's portrait, whose eyes follow the pointer.
  { Name = "portrait_eyes", Background = "study/eyes_bg.png", Pupil = "study/eyes_pupil.png",
    Behavior = "follow_cursor", Duration = 0.4, MaxRangeH = { -0.75, 0.75 }, MaxRangeV = { -0.5, 0.5 },
    Offsets = { { Offset = { -0.008785, 0 } }, { Offset = { 0.008785, 0 } } } },
  -- The eyes over the desk's memory game: they glance between the cards and
  -- the pointer, and stare at a card the pointer rests on.
  { Name = "desk_cards_eyes", Background = "desk_cards/eyes_bg.png", Pupil = "desk_cards/eyes_pupil.png",
    Behavior = "crazy_eyes[rate[1.5],threshold[0.1]]", Duration = 0.3, MaxRangeH = { -0.6, 0.6 },
    MaxRangeV = { -0.5, 0.5 }, Offsets = { { Offset = { -0.0146, 0 } }, { Offset = { 0.0146, 0 } } } },
}
