-- Widget skins: "panel" stretches one framed picture, "button" changes
-- picture with the mouse.
Skin = {
    { Name = "panel", MouseOff = "ui/panel.png", ClampSize = false },
    { Name = "button", MouseOff = "ui/button.png", MouseOver = "ui/button_hover.png",
      MouseClick = "ui/button_pressed.png", ClampSize = false },
}
