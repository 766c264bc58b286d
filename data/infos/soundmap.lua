-- What the sound bank's names and the music files are: tracks, stings and
-- loops (every other name of the bank plays as a one-shot sound). Music
-- files that no row names still play by their file names.
SoundMap = {
    { Name = "theme",      Type = "music" },
    { Name = "hall_theme", Type = "music" },
    { Name = "hall_air",   Type = "loop" },
    { Name = "garden_birds", Type = "loop" },
    { Name = "study_theme", Type = "music" },
    { Name = "garden_theme", Type = "music" },
    { Name = "study_air", Type = "loop" },
    -- The main menu's music (the main menu and the game state).
    { Name = "theme_main", Type = "music" },
}
