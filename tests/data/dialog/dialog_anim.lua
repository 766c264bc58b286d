-- Animation kinds of the dialog tests.
DialogAnim = {
    -- anna: a default row, a scene row, a repeated scene row and a second
    -- default row that are both dropped.
    { Name = "anna", Enter = "fadein", Leave = "fadeout", Slide = "" },
    { Name = "anna", Scene = "intro", Enter = "slide", Leave = "", Slide = "fadein" },
    { Name = "Anna", Scene = "INTRO", Enter = "exit" },
    { Name = "anna", Enter = "exit", Leave = "exit", Slide = "exit" },
    -- ben: two scenes and no default row.
    { Name = "ben", Scene = "intro", Enter = "fadein", Leave = "fadeout", Slide = "fadein" },
    { Name = "ben", Scene = "pair", Enter = "fadein", Leave = "fadeout", Slide = "fadein" },
    -- cara: one row without a scene that only fades in.
    { Name = "cara", Enter = "fadein" },
    -- dan: a scene row named like the default key, before his default row.
    { Name = "dan", Scene = "default", Enter = "fadein" },
    { Name = "dan", Leave = "fadeout" },
    { Scene = "intro", Enter = "fadein" },
    "not a table",
}
