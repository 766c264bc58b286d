^MusicNotes = {
  { Name = "tune", CorrectAction = "glow", CloseAction = "dim", WrongAction = "shake",
    Sequence = { { Guide = "g_low", Time = 0.5 }, { Guide = "g_mid" }, { Guide = "", Time = 1 }, { Guide = "g_high", Time = 0 },
                 { Guide = "g_top", Time = 1e9 }, "loose", { Guide = 7, Time = "long" } } },
  { Name = "tune", Sequence = { { Guide = "g_low" } } },
  { Name = "empty", Sequence = {} },
  { Sequence = { { Guide = "g_low" } } },
  { Name = "odd", Sequence = "g_low" },
}
