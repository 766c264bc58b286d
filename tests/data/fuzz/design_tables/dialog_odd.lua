&DialogData = { SlotC = -7, OptionC = 2147483647, Slot1 = { "x", 1, 2 }, HideOptions = 0.5 }
DialogScene = { 4, "x", { Name = 5 }, { Name = "" },
  { Name = "odd", Slot1 = "a", Slot3 = "c", Voiceover = "[3]line[-99999999999]]",
    OptionText1 = "", OptionText2 = "skipped", WidgetVisibilities = "[1];;a[[0]]|&+b[x]" },
  DialogScene = { Name = "keyed" } }
DialogAnim = { { Name = "x", Scene = "" }, { Name = "x" }, { Scene = "s" }, "row" }
