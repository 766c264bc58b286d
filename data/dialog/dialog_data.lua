-- The dialog screen shared by every dialog: the panel "dialog" with its
-- text bubble, title line and three option buttons, sliding up from below;
-- two places for characters, left and right, standing on the inventory bar.
DialogData = {
    Panel = "dialog",
    TextBubble = "dialog_bubble",
    TextTitle = "dialog_title",
    UIAnimation = "slide_down",
    SlotC = 2,
    Slot1 = { 0.25, 0.86 },
    Slot2 = { 0.75, 0.86 },
    OptionWidget = "dialog_option",
    OptionC = 3,
    HideOptions = true,
    DelayedVO = true,
}
