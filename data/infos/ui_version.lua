-- Version variants of the screens: each record shows or hides one widget
-- of a panel while its version tag holds ("!tag" while it does not), and a
-- shown widget may take other images and a text:
--   { UIPanel = "main_menu", Version = "demo", Widget = "BuyButton", IsVisible = true,
--     ImageOff = "...", ImageOver = "...", Text = "..." },
-- The demo has no variants.
UIVersion = {
}
