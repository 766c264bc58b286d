-- How the garden's characters come and go: the keeper fades in and out
-- but walks to the other side when Wren arrives; Wren walks in and out.
DialogAnim = {
    { Name = "keeper", Enter = "fadein", Leave = "fadeout" },
    { Name = "keeper", Scene = "keeper_bye", Slide = "slide", Leave = "fadeout" },
    { Name = "wren", Enter = "enter", Leave = "exit" },
}
