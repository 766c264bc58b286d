#pragma once
// The policy object's answers about the game's content and the progress
// kept of it: the editions and the survey address, subgames, the keyword
// of an unlocked story, the streaming of the sound map, and the minigame
// kinds whose progress is saved.
#include <string>

namespace hom {

class HOMContentPolicy {
public:
    // The policy object while it lives; null before and after.
    static HOMContentPolicy* Get();

    virtual std::string GetSurveyFile() { return "distro/survey.lua"; }
    virtual std::string GetSurveyTableName() { return "SurveyURL"; }
    virtual std::string GetSurveyKey() { return "URL"; }
    virtual std::string GetDefaultSurveyURL() { return ""; }
    // The address the survey script names (read until one is found), else
    // the default; "none" answers "".
    virtual std::string GetSurveyURL();
    virtual bool IsSurveyEdition();
    virtual bool IsCollectorsEdition();
    virtual std::string GetDefaultSubgame() { return "main"; }
    virtual bool SwitchesSubgames() { return false; }
    virtual std::string GetUnlockedSuffix() { return "_unlocked"; }
    // A story that starts sets its name with the unlocked suffix as a
    // keyword (the bonus area's cutscene list reads it).
    virtual bool AllowsStoryUnlock() { return true; }
    virtual bool StreamsSoundMap() { return true; }
    // Registers with the minigame save registry the kinds the answers
    // below ask for.
    virtual void RegisterMinigameSaveData();
    virtual bool SavesColorDrop() { return true; }
    virtual bool SavesHOMinigames() { return true; }
    virtual bool SavesTimerMinigames() { return true; }
    virtual bool SavesTraceLine() { return true; }
    virtual bool SavesCodeMinigames() { return true; }
    virtual bool SavesUntangle() { return true; }
    virtual bool SavesSwapMinigames() { return false; }

    // Slave hidden-object scenes are saved with the others; false at first.
    bool saveSlaveHOMinigames = false;

protected:
    HOMContentPolicy() = default;
    virtual ~HOMContentPolicy();

    std::string surveyAddress;
};

} // namespace hom
