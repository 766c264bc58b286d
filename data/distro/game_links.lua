-- The links panel's entries. An entry with UIFile opens that panel
-- ("ui/<UIFile>.ui") as a popup listing the entries whose Parent it is; an
-- entry with an address opens it in the browser (only http and https
-- addresses open). ParentUI puts an entry straight on a screen. Trailer
-- names the clips its panel's "trailers" stream plays.
GameLinks = {
    {
        Name = "more_games",
        UIFile = "more_games",
        CloseBtn = "Close",
    },
    {
        Name = "fen_lights",
        Parent = "more_games",
        ImageWidgetName = "Game1",
        TextWidgetName = "Game1Text",
        Text = "LINK_FEN_LIGHTS",
        ImageOff = "ui/button.png",
        ImageOver = "ui/button_hover.png",
        Trailer = "trailer_one",
        Win32Url = "https://example.org/quillfen/fen-lights",
    },
    {
        Name = "ferry_at_dusk",
        Parent = "more_games",
        ImageWidgetName = "Game2",
        TextWidgetName = "Game2Text",
        Text = "LINK_FERRY_AT_DUSK",
        ImageOff = "ui/button.png",
        ImageOver = "ui/button_hover.png",
        Trailer = "trailer_two",
        Win32Url = "https://example.org/quillfen/ferry-at-dusk",
    },
    {
        Name = "quillfen_site",
        ParentUI = "main_menu",
        ImageWidgetName = "SiteButton",
        TextWidgetName = "SiteText",
        Text = "LINK_SITE",
        Win32Url = "https://example.org/quillfen",
    },
}
