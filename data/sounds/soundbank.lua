-- The demo's sound bank: each entry adds one variant to the sound of its
-- Name. The files are made at build time from data/sounds.txt.
SoundBank = {
    { Name = "click",   Filename = "sounds/sfx/click.ogg",   SoundBias = 0.8, ForceCache = 1,
      PitchRandMin = 0.95, PitchRandMax = 1.05 },
    { Name = "hover",   Filename = "sounds/sfx/hover.ogg",   SoundBias = 0.5, ForceCache = 1 },
    { Name = "success", Filename = "sounds/sfx/success.ogg" },
    { Name = "beep",    Filename = "sounds/sfx/beep.wav" },
    { Name = "whoosh",  Filename = "sounds/sfx/whoosh.ogg",  PitchRand = 0.1 },
    -- A page of the journal turning.
    { Name = "journal_page_flip", Filename = "sounds/sfx/page_flip.ogg", PitchRand = 0.05 },
    -- Finding, combining and a wrong guess; items without sounds of their
    -- own fall back to the generic ones.
    { Name = "pickup",  Filename = "sounds/sfx/pickup.ogg" },
    { Name = "combine", Filename = "sounds/sfx/combine.ogg" },
    { Name = "fail",    Filename = "sounds/sfx/fail.ogg" },
    { Name = "GENERIC_ITEM_PICKUP",  Filename = "sounds/sfx/pickup.ogg" },
    { Name = "GENERIC_ITEM_CORRECT", Filename = "sounds/sfx/combine.ogg" },
    { Name = "GENERIC_ITEM_WRONG",   Filename = "sounds/sfx/fail.ogg" },
    -- The study's chest opening.
    { Name = "chest_open", Filename = "sounds/sfx/chest_open.ogg" },
    -- The study's clock.
    { Name = "clock_tick", Filename = "sounds/sfx/clock_tick.ogg" },
    -- The hall's ambient loop.
    { Name = "hall_air", Filename = "sounds/sfx/hall_air.ogg" },
    -- The study's ambient loop.
    { Name = "study_air", Filename = "sounds/sfx/study_air.ogg" },
    -- The garden's ambient loop and its occasional sounds.
    { Name = "garden_birds", Filename = "sounds/sfx/garden_birds.ogg" },
    { Name = "bird_call",    Filename = "sounds/sfx/bird_call.ogg", PitchRandMin = 0.9, PitchRandMax = 1.1 },
    { Name = "leaves",       Filename = "sounds/sfx/leaves.ogg" },
    { Name = "branch_snap",  Filename = "sounds/sfx/branch_snap.ogg" },
    -- The interface's own events.
    { Name = "button_press",      Filename = "sounds/sfx/click.ogg", ForceCache = 1 },
    { Name = "button_over",       Filename = "sounds/sfx/hover.ogg", SoundBias = 0.5, ForceCache = 1 },
    { Name = "button_rollover",   Filename = "sounds/sfx/hover.ogg", SoundBias = 0.5, ForceCache = 1 },
    { Name = "screen_transition", Filename = "sounds/sfx/whoosh.ogg" },
    -- Each language's own blip, from its archive (data/language_sounds.txt).
    { Name = "textbox_new_text",  Filename = "sounds/sfx/beep.wav",  SoundBias = 0.4, Localized = true },
    -- The study's storm.
    { Name = "thunder", Filename = "sounds/sfx/thunder.ogg", PitchRandMin = 0.85, PitchRandMax = 1.1 },
    -- The old chest's search done, under its sparks.
    { Name = "chest_treasure", Filename = "sounds/sfx/chest_treasure.ogg" },
    -- The gallery's film, as its moon reaches the far side.
    { Name = "film_chime", Filename = "sounds/sfx/film_chime.ogg" },
    -- The journal's book opening and closing.
    { Name = "journal_open", Filename = "sounds/sfx/journal_open.ogg" },
    { Name = "journal_close", Filename = "sounds/sfx/journal_close.ogg" },
}
