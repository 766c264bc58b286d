-- The credits screen's lines, shown in this order and then again from the
-- top. "#" starts a big header, "*" a small one; "[tag]" after a line
-- keeps it only while the version tag holds ("!" negates).
CREDITS = {
    "#Quillfen",
    "",
    "*Story and Design",
    "Ada Marsh",
    "Tobias Reed",
    "",
    "*Programming",
    "Iris Fenwick",
    "Owen Calder",
    "",
    "*Pictures and Sound",
    "Generated at build time",
    "",
    "*Thanks to the players of the demo[!ce]",
    "*Thanks to our collectors[ce]",
    "[Team] Quillfen",
}

-- A style without a font keeps the screen's font, in white for plain lines
-- and yellow for headers.
FONTS = {
    BigHeader = { Font = "Default", Scale = 1.6, Color = { 1.0, 0.85, 0.45, 1.0 } },
    SmallHeader = { Font = "Default", Scale = 1.2, Color = { 0.75, 0.85, 1.0, 1.0 } },
}

AUDIO = {
    Sting = "",
    Music = "",
}
