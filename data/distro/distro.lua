-- The boot pages, shown in order before the game loads: the company's
-- sprite page, then a short clip. A key or a click skips to the fade-out.
Pages = {
    { Type = "sprite", Image = "company_logo", FadeIn = 0.6, StayTime = 1.4, FadeOut = 0.6 },
    { Type = "theora", Image = "intro", FadeIn = 0.3, FadeOut = 0.4 },
}
