-- Scenes of the dialog player tests.
DialogScene = {
    -- A and B: anna moves from place 1 to 2, ben leaves, cara comes.
    { Name = "a", Slot1 = "anna", Slot2 = "ben", Animation1 = "idle", Animation2 = "idle",
      Priority1 = 2, Priority2 = 1, TextBubble = "A text", TextTitle = "Anna",
      OptionText1 = "To B", OptionAction1 = "b", OptionText2 = "Again", OptionAction2 = "a_again" },
    { Name = "a_again", Slot1 = "anna", Slot2 = "ben", Animation1 = "idle", Animation2 = "idle",
      TextBubble = "A again", OptionText1 = "Back", OptionAction1 = "a" },
    { Name = "b", Slot2 = "anna", Slot3 = "cara", Animation2 = "idle", Animation3 = "idle",
      Priority2 = 0, Priority3 = 5, TextBubble = "B text", OptionText1 = "Back", OptionAction1 = "a" },
    -- Conditions and actions.
    { Name = "ask", Slot1 = "anna", Animation1 = "idle",
      OptionText1 = "Who are you?", OptionCondition1 = "met_ben[!flag]", OptionAction1 = "met_ben[flag],ask",
      OptionText2 = "Bye", OptionAction2 = "_end" },
    { Name = "greet", Slot1 = "anna", Slot2 = "ben", Animation1 = "idle", Animation2 = "idle",
      OptionText1 = "Greet", OptionAction1 = "greet[action],ben_2,met_ben[flag]",
      OptionText2 = "Count", OptionAction2 = "tries[flag:2]",
      OptionText3 = "Both", OptionAction3 = "s1,s2" },
    { Name = "ben_2", Slot2 = "ben", Animation2 = "idle",
      OptionText1 = "Met", OptionCondition1 = "met_ben[flag]", OptionAction1 = "_END" },
    { Name = "s1", Slot1 = "anna", Animation1 = "idle", TextBubble = "s1", OptionText1 = "End", OptionAction1 = "_END" },
    { Name = "s2", Slot1 = "anna", Animation1 = "idle", TextBubble = "s2", OptionText1 = "End", OptionAction1 = "_end" },
    { Name = "silent", Slot1 = "anna", Animation1 = "idle", TextBubble = "Nothing to say" },
    { Name = "one", Slot1 = "anna", Animation1 = "idle", OptionText1 = "On", OptionAction1 = "s1" },
    { Name = "empty", TextBubble = "Nobody here", OptionText1 = "On", OptionAction1 = "s1" },
    -- Voice lines: one option, two options, none.
    { Name = "voice_one", Slot1 = "anna", Animation1 = "idle", Voiceover = "line_one",
      OptionText1 = "On", OptionAction1 = "s1" },
    { Name = "voice_two", Slot1 = "anna", Animation1 = "idle", Voiceover = "line_two",
      OptionText1 = "On", OptionAction1 = "s1", OptionText2 = "Off", OptionAction2 = "s2" },
    { Name = "quiet_one", Slot1 = "anna", Animation1 = "idle", OptionText1 = "On", OptionAction1 = "s1" },
    { Name = "hint", Slot1 = "anna", Animation1 = "idle", WidgetVisibilities = "hint_arrow[0]",
      OptionText1 = "On", OptionAction1 = "s1" },
    -- A text of four lines in the bubble.
    { Name = "long", Slot1 = "anna", Animation1 = "idle", TextBubble = "word word word word word word word word word word word word word word word word word word word word "
          .. "word word word word word word word word word word word word word word word word word word word word "
          .. "word word word word word word word word word word word word word word word word word word word word",
      OptionText1 = "On", OptionAction1 = "s1" },
    -- dora leaves with a kind nobody registered.
    { Name = "vanish", Slot1 = "dora", Animation1 = "idle", OptionText1 = "Bye", OptionAction1 = "_end" },
}
