-- The bonus area's cutscene replays: each Name is a story the replay plays;
-- without Unlock, the keyword <name>_unlocked opens it.
CutsceneList = {
  { Name = "intro", Title = "BONUS_CUTSCENE_INTRO", Image = "bonus/scene_icon.png",
    ImageOn = "bonus/scene_icon_on.png", ImageLocked = "bonus/locked.png", ce = false },
}
