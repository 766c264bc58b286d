-- The melodies of the music-notes puzzles: the guides (the staff's columns
-- or lines) the notes belong on, in order, and how long each sounds.
MusicNotes = {
  -- The gallery's music stand: two rounds of two notes each.
  { Name = "gallery_rise", Sequence = { { Guide = "gallery_notes_low", Time = 0.4 },
                                        { Guide = "gallery_notes_high", Time = 0.4 } } },
  { Name = "gallery_fall", Sequence = { { Guide = "gallery_notes_high", Time = 0.4 },
                                        { Guide = "gallery_notes_mid", Time = 0.4 } } },
}
