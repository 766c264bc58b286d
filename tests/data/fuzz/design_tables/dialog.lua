&DialogData = { Panel = "dialog", TextBubble = "bubble", UIAnimation = "slide_down", SlotC = 3,
  Slot1 = { 0.2, 0.9 }, Slot2 = { 0.5, 0.9 }, Slot3 = { 0.8, 0.9 }, OptionWidget = "option", OptionC = 3,
  HideOptions = true, DisableUIHide = 1, DelayedVO = true }
DialogScene = {
  { Name = "intro", Slot1 = "anna", Slot2 = "ben", Animation1 = "idle", Type2 = "biped", Priority2 = 4,
    Voiceover = "intro_line[2]", TextBubble = "hi", TextTitle = "Anna", OffsetX = 80, OffsetY = -60,
    Parameters = "speed[3],loud", OptionText1 = "Hello", OptionAction1 = "greet[action],ben_2",
    OptionCondition1 = "met_ben[!flag]", OptionText2 = "Bye", OptionAction2 = "_end",
    WidgetVisibilities = "arrow[0], glow ,arrow[1]|hint[2]" },
  { Name = "ben_2", Slot2 = "ben", Voiceover = "ben_line" },
  { Name = "intro", TextBubble = "again" },
}
DialogAnim = {
  { Name = "anna", Enter = "fadein", Leave = "fadeout" },
  { Name = "anna", Scene = "intro", Slide = "slide" },
  { Name = "ben", Scene = "default", Enter = "enter" },
  { Name = "ben", Leave = "exit" },
}
