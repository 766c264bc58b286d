-- Minigame interfaces built from modules: a minigame row names one as
-- UIType = "flexui[<Name>]", and its UIPanel is the host panel the
-- modules find their widgets in.
FlexUI = {
  -- The desk's memory game: the way back to the study, the skip, the share
  -- of pairs found and their counter; each skip makes the next one wait
  -- longer, and hints show in the desk's hint line.
  { Name = "desk_cards", Modules = "close,skip,progress,counter,skiptime,hintmsg" },
  -- The gallery's carousel: its bar in one of the HUD's minigame panels,
  -- with the way back to the gallery and the line of figures to find.
  { Name = "gallery_carousel", Panel = "gallery_carousel_bar", Modules = "close,ho_list" },
}
