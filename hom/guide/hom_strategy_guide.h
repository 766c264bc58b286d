#pragma once
// The hidden-object layer's strategy guide. Its screens are UI popups of the
// popup manager. Opened without naming a screen (Notify with two empty
// texts, as the game's buttons do), it jumps to the entry that fits where
// the player is: by checkpoint when the policy asks for it, else by
// location (the active room, then the room it was opened over) and
// keywords. The entry last shown is kept in the profile's string store
// ("_HOMSGuide" / "LastAccess"), and body links open pages ("page:entry")
// and pictures ("set:set[image]"). Main thread only.
#include <string>

#include "engine/guide/guide_manager.h"

namespace gameflow {
class UIPopup;
}

namespace hom {

class HOMStrategyGuide : public guide::GuideManager {
public:
    static constexpr const char* kLastAccessKey = "LastAccess";

    ~HOMStrategyGuide() override;

    // --- Overrides of the base, in its slot order -------------------------------
    // The screens, and from now on the popup manager's notice of each screen
    // hidden, also by the back key, which hides a popup without asking.
    void Open() override;
    // The screens go, and the notice with them.
    void Close() override;
    bool Notify(const std::string& layoutName, const std::string& argument) override;
    void ShowUI(guide::GuideUI* screen, bool show) override;
    void OpenLink(const std::string& target, const std::string& argument) override;
    bool IsChapterNameAvailable(const std::string& chapterName) override { return !chapterName.empty(); }
    void OnAfterEntryChange(guide::GuideUI* screen) override;
    guide::GuideUI* CreateUI(const std::string& layoutName, const std::string& kind) override;

    // --- Its own virtual operations, in slot order ---------------------------------
    // The active room's name; with bottom, that of the room at the bottom of
    // its chain of parents. Empty without an active room.
    virtual std::string GetRoomName(bool bottom);
    virtual std::string GetSaveSection() { return "_HOMSGuide"; }
    virtual bool UseKeywordMissFallback() { return true; }
    virtual bool ResumeOutsideRooms() { return false; }
    virtual bool UseLinearSearch() { return false; }
    virtual bool LinearSearchBackwards() { return true; }
    virtual bool MatchEmptyLocation() { return UseLinearSearch(); }

    // --- The searches, each an entry or null -------------------------------------
    guide::GuideEntryInfo* LocationSearch(const std::string& location, bool fallbacks);
    guide::GuideEntryInfo* LinearSearch();
    guide::GuideEntryInfo* CheckpointSearch();
    // The entry named by "LastAccess" when it is available.
    guide::GuideEntryInfo* SavedLastEntry();
    // The entry's LocationInfo against the current chapter and the room.
    bool LocationMatches(const guide::GuideEntryInfo* entry, const std::string& room);

private:
    // A screen whose popup the popup manager hid leaves the shown screens.
    static void OnPopupHidden(gameflow::UIPopup* hidden, void* self, void* user);
    void SaveLastAccess(const std::string& entryName);
    // The save store's keyword test; true without a store.
    static bool KeywordsPass(const std::string& expression);

    bool watching_ = false;
};

} // namespace hom
