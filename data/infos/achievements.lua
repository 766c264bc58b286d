-- The achievements the player can earn, listed by ascending priority on
-- the achievement screen.
Achievements = {
    { Name = "first_steps", Header = "ACH_FIRST_STEPS", Body = "ACH_FIRST_STEPS_TXT", Icon = "ui/icon_star.png",
      Priority = 0 },
    { Name = "finish_all", Levels = 3, Header = "ACH_FINISH_ALL", Body = "ACH_FINISH_ALL_TXT",
      Icon = "ui/icon_ok.png", Priority = 1 },
    { Name = "night_ferry", Header = "ACH_NIGHT_FERRY", Body = "ACH_NIGHT_FERRY_TXT", Icon = "ui/icon_star.png",
      Priority = 2, Hidden = true },
    -- The minigames' skip on hard (game/flex/wyr_flex_skip_module.h): clicking
    -- the refused skip ten times.
    { Name = "stubborn", Header = "ACH_STUBBORN", Body = "ACH_STUBBORN_TXT", Icon = "ui/icon_star.png",
      Priority = 3, Hidden = true },
    -- The attic's tin star, a collectible (infos/collectibles.lua): a secret
    -- until it is found.
    { Name = "attic_star", Header = "ACH_ATTIC_STAR", Body = "ACH_ATTIC_STAR_TXT", Icon = "ui/icon_star.png",
      Priority = 4, Hidden = true },
}
