|-- The window sizes the developer menu's "Screen Emulation" offers, each a
-- width and a height: the common laptop, tablet and old monitor shapes the
-- screens are checked at. The design size itself (1366 wide) is no
-- emulation and is left out.
ScreenEmulation = {
  "1024x768",
  "1280x720",
  "1280x800",
  "1600x900",
  "1920x1080",
  "800x600",
}
