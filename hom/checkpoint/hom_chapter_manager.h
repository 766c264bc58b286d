#pragma once
// Starting a chapter of the story: the save store records it as current,
// the profile's subgame, inventory, keywords, goals and global hints are
// brought to what the chapter expects, its actions run, the player goes to
// its room, its title overlay shows, its cutscene plays, and its end actions
// run when the overlay has finished. One start at a time.
#include <array>
#include <string>

#include "engine/num/notify_event.h"
#include "hom/tables/story/story_data.h"

namespace hom {

class HOMChapterOverlay;
class HOMRoom;

class HOMChapterManager {
public:
    static HOMChapterManager& Get();
    ~HOMChapterManager();

    // `reached`: through play (missing state is logged, the cheat actions do
    // not run); `loadRoom`: the chapter's room replaces the current one at once.
    bool StartChapter(const std::string& name, bool reached, bool loadRoom);
    // Forgets the start in progress.
    void ResetProgress();
    void Shutdown();
    // The chapter overlay of that chapter has finished.
    void RunEndActions(const ChapterInfo& chapter);

    // What the overlay manager and the room cache report.
    void OnOverlayOpened(bool chapterOverlay);
    void OnOverlayClosing(bool chapterOverlay);
    void OnRoomActivated(HOMRoom* room);

    // The chapter whose start is in progress; null when none.
    const ChapterInfo* GetChapter() const { return chapter_; }

    // Read by the chapter overlay: the title's time on screen (seconds), the
    // fade-rate factor and a further factor applied with the fourth option.
    float titleTime = 5.0f;
    float fadeRate = 1.0f;
    float fadeFactor = 4.0f;
    std::array<bool, 5> overlayOptions{};

    // Fired by the chapter overlay: opened, title visible, display time over, finished.
    std::array<num::NotifyEventEx<HOMChapterOverlay, ChapterInfo>, 4> overlayEvents;
    num::NotifyEvent<ChapterInfo> starting;
    num::NotifyEvent<ChapterInfo> subgameChanging;
    num::NotifyEvent<ChapterInfo> started;

private:
    HOMChapterManager();

    void ChangeSubgame(ChapterInfo& chapter);
    void FastForwardGlobalHints(const ChapterInfo& chapter);
    void FastForwardGoals(const ChapterInfo& chapter);
    void MatchInventory(const ChapterInfo& chapter, bool reached);
    void MatchKeywords(const ChapterInfo& chapter, bool reached);
    // Runs the text in the active state's room, or logs which is missing.
    void RunInActiveRoom(const std::string& actions, const char* noRoom, const char* noState);
    void ChangeToChapterRoom();
    void ShowChapterOverlay();
    void StartCutscene();

    ChapterInfo* chapter_ = nullptr;
    bool roomChangeStarted_ = false;
    bool overlayShown_ = false;
    bool cutsceneStarted_ = false;
    bool suppressRoomCallback_ = false;
};

} // namespace hom
