-- The bonus area's cutscene replays: each Name is a story the replay plays;
-- without Unlock, the keyword <name>_unlocked opens it. The first chapter's
-- story opens once the hall's painting has told it.
CutsceneList = {
  { Name = "chapter1[video]", Title = "BONUS_CUTSCENE_INTRO", Image = "bonus/scene_icon.png",
    ImageOn = "bonus/scene_icon_on.png", ImageLocked = "bonus/locked.png", ce = false },
  -- The other stories of the demo, each open once it has been told: more
  -- rows than the list shows at once, so the list scrolls.
  { Name = "garden_tale_story[stream]", Title = "BONUS_CUTSCENE_SIGNPOST", Image = "bonus/scene_icon.png",
    ImageOn = "bonus/scene_icon_on.png", ImageLocked = "bonus/locked.png", ce = false },
  { Name = "garden_opening_story[stream]", Title = "BONUS_CUTSCENE_GARDEN", Image = "bonus/scene_icon.png",
    ImageOn = "bonus/scene_icon_on.png", ImageLocked = "bonus/locked.png", ce = false },
  { Name = "gallery_film_story[video]", Title = "BONUS_CUTSCENE_GALLERY", Image = "bonus/scene_icon.png",
    ImageOn = "bonus/scene_icon_on.png", ImageLocked = "bonus/locked.png", ce = false },
  { Name = "gallery_film_after[video]", Title = "BONUS_CUTSCENE_GALLERY_AFTER", Image = "bonus/scene_icon.png",
    ImageOn = "bonus/scene_icon_on.png", ImageLocked = "bonus/locked.png", ce = false },
  { Name = "gallery_moonlit_story[video]", Title = "BONUS_CUTSCENE_MOONLIT", Image = "bonus/scene_icon.png",
    ImageOn = "bonus/scene_icon_on.png", ImageLocked = "bonus/locked.png", ce = false },
  { Name = "gallery_moonset_story[video]", Title = "BONUS_CUTSCENE_MOONSET", Image = "bonus/scene_icon.png",
    ImageOn = "bonus/scene_icon_on.png", ImageLocked = "bonus/locked.png", ce = false },
  -- The edition's own cutscene, open once the garden is done.
  { Name = "bonus_lanterns_story[video]", Title = "BONUS_CUTSCENE_LANTERNS", Image = "bonus/scene_icon.png",
    ImageOn = "bonus/scene_icon_on.png", ImageLocked = "bonus/locked.png", Unlock = "garden_done", ce = true },
}
