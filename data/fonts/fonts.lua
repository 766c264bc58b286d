-- Per-language font settings: which language's fonts a language uses,
-- whether it is East Asian, its character set and extra line spacing.
-- Languages left out use their own fonts with the defaults.
-- Each language's set also lists its fonts, in the order they are made.
FONTS = {
    english = {
        { Name = "Default", Face = "DejaVuSans", Width = 12, Height = 12 },
        -- The font of widgets and text items that name none, drawn as
        -- Default is.
        { Name = "smallfont", Face = "DejaVuSans", Width = 12, Height = 12 },
    },
    -- German is drawn with the English fonts.
    german = { MapTo = "english" },
}
