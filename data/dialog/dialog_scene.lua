-- The garden keeper's talk about the dark lamps; Wren joins in when the
-- oil comes up.
DialogScene = {
    { Name = "keeper_hello", Slot1 = "keeper", Animation1 = "idle",
      TextTitle = "Keeper", TextBubble = "The lamps went dark last night. Not one of them would light again.",
      Voiceover = "keeper_hello",
      OptionText1 = "What happened to them?", OptionAction1 = "keeper_lamps",
      OptionText2 = "I will look around first.", OptionAction2 = "_end" },
    { Name = "keeper_lamps", Slot1 = "keeper", Slot2 = "wren", Animation1 = "idle", Animation2 = "idle",
      Priority2 = 1, TextTitle = "Wren", TextBubble = "Someone emptied the oil jar. It stood by the shed door.",
      Voiceover = "wren_oil[2]",
      OptionText1 = "Then I will find more oil.", OptionAction1 = "asked_oil[flag],keeper_oil_promised[action],keeper_bye",
      OptionText2 = "Who would do that?", OptionAction2 = "keeper_bye",
      OptionCondition2 = "asked_oil[!flag]" },
    { Name = "keeper_bye", Slot2 = "keeper", Animation2 = "idle",
      TextTitle = "Keeper", TextBubble = "Bring the oil to the lamps by the gate. I will light them.",
      Voiceover = "keeper_bye", WidgetVisibilities = "dialog_title[0]",
      OptionText1 = "I will.", OptionAction1 = "_end" },
}
