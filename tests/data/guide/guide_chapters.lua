-- Four chapters, the last two without entries.
GuideChapters = {
    { Name = "Prologue", Image = "prologue.png" },
    { Name = "Garden", Image = "garden.png" },
    { Name = "Attic", Image = "attic.png" },
    { Name = "Tower" },
}
