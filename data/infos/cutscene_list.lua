-- The bonus area's cutscene replays: each Name is a story the replay plays;
-- without Unlock, the keyword <name>_unlocked opens it. The first chapter's
-- story opens once the hall's painting has told it.
CutsceneList = {
  { Name = "chapter1[video]", Title = "BONUS_CUTSCENE_INTRO", Image = "bonus/scene_icon.png",
    ImageOn = "bonus/scene_icon_on.png", ImageLocked = "bonus/locked.png", ce = false },
}
