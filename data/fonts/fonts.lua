-- Per-language font settings: which language's fonts a language uses,
-- whether it is East Asian, its character set and extra line spacing.
-- Languages left out use their own fonts with the defaults.
FONTS = {
    english = {},
}
