-- Settings of the dialog tests: three places, a sliding panel, more
-- options than a scene has room for.
DialogData = {
    Panel = "dialog",
    TextBubble = "bubble",
    OptionBubble = "options",
    UIAnimation = "slide_down",
    CharacterWidget = "stage",
    TextTitle = "title",
    SlotC = 3,
    Slot1 = { 0.2, 0.9 },
    Slot2 = { 0.5, 0.9 },
    Slot3 = { 0.8, 0.9 },
    OptionType = "list",
    OptionWidget = "option",
    OptionC = 5,
    HideOptions = true,
    ClickAnywhere = true,
    DelayedVO = 1,
}
