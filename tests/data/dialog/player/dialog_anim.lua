-- Animation kinds of the dialog player tests: ben leaves scene b by fading
-- out, everywhere else by walking off; dora's leave kind does not exist.
DialogAnim = {
    { Name = "anna", Enter = "enter", Leave = "fadeout", Slide = "slide" },
    { Name = "ben", Enter = "fadein", Leave = "exit" },
    { Name = "ben", Scene = "b", Leave = "fadeout" },
    { Name = "cara", Enter = "enter" },
    { Name = "dora", Enter = "fadein", Leave = "vanish" },
}
