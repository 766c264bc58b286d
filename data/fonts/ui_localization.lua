-- Fonts and text scales of widgets per language; a language without a
-- record for a widget leaves the widget's own font and scale:
--   { Name = "Title", Language = "russian", Font = "TitleFontCyrillic", Scale = 0.9 },
-- The demo's fonts serve every language.
UILocalization = {
}
