/*
 * Drives the start of a story chapter and brings the saved state up to what that chapter expects.
 * StartChapter does the synchronous part: it records the chapter, tops up hints, goals, inventory
 * and keywords, runs actions and asks for the room. The rest follows from reports: room activation
 * shows the overlay, its opening starts the cutscene, and its closing clears the start. chapter_
 * marks a start in progress and blocks another, while the three progress flags let each later
 * stage run once per start. The game is reached through ProgressHooks, whose entries may be unset
 * and are tested before use.
 */
#include "hom/checkpoint/hom_chapter_manager.h"

#include <cstdio>

#include "engine/ui/ui_version_replacer.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/checkpoint/progress_hooks.h"
#include "hom/checkpoint/store_chapter_progress.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/profile_data.h"
#include "hom/save/save_events.h"
#include "hom/sys_opt/content_policy.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

constexpr const char* kSource = "hom_chapter";

ProgressHooks& Hooks() { return ProgressHooks::Get(); }

HOMRoom* StateRoom() { return Hooks().currentRoom ? Hooks().currentRoom() : nullptr; }

bool HasGameState() { return Hooks().hasGameState && Hooks().hasGameState(); }

std::string RoomName(HOMRoom* room) { return room && Hooks().roomName ? Hooks().roomName(room) : std::string(); }

// Another chapter of the same (named) group: an alternative to `chapter`.
bool IsAlternative(const std::string& name, const ChapterInfo& chapter)
{
    // A group hash of zero means no group; without that test all ungrouped chapters would count as
    // alternatives to one another.
    const ChapterInfo* other = ChapterData::Get().Find(name);
    return other && other != &chapter && chapter.groupHash != 0 && other->groupHash == chapter.groupHash;
}

// Each expression is tested first, so state the player already has is left as it is and only what
// is lacking gets set.
void SetUnlessHeld(HOMGameRMS& store, const std::vector<std::string>& expressions)
{
    for (const std::string& expression : expressions)
        if (!store.TestKeywords(expression, false, nullptr))
            store.SetKeywords(expression, false, nullptr, true);
}

} // namespace

HOMChapterManager& HOMChapterManager::Get()
{
    static HOMChapterManager manager;
    return manager;
}

HOMChapterManager::HOMChapterManager()
{
    // A change of profile or a reset forgets the chapter being started.
    RunStateClearedEvent().Subscribe(this, [](HOMGameRMS*, void*, void*) { HOMChapterManager::Get().ResetProgress(); },
                                     nullptr);
}

HOMChapterManager::~HOMChapterManager() { RunStateClearedEvent().Unsubscribe(this); }

// suppressRoomCallback_ is left out on purpose of scope: StartChapter saves and restores it around
// its own room load.
void HOMChapterManager::ResetProgress()
{
    chapter_ = nullptr;
    roomChangeStarted_ = false;
    overlayShown_ = false;
    cutsceneStarted_ = false;
}

void HOMChapterManager::Shutdown()
{
    ResetProgress();
    RunStateClearedEvent().Unsubscribe(this);
}

// Returns false only when another start is in progress or the name is unknown. An unknown name
// leaves chapter_ null, so a later start is still accepted.
bool HOMChapterManager::StartChapter(const std::string& name, bool reached, bool loadRoom)
{
    if (chapter_) {
        LOG_MSG(util::MSG_WARNING, kSource) << "Already started chapter '" << chapter_->Name
                                            << "', cannot start another chapter '" << name << "' !!";
        return false;
    }
    chapter_ = ChapterData::Get().Find(name);
    if (!chapter_) {
        LOG_MSG(util::MSG_BADDATA, kSource) << "Could not find data for chapter '" << name << "' !!";
        return false;
    }
    // The reference stays on the chapter's record, so the steps below can go on using it even if
    // chapter_ is cleared meanwhile by ResetProgress.
    ChapterInfo& chapter = *chapter_;
    HOMContentPolicy* opt = HOMContentPolicy::Get();
    if (chapter.isCE && !(opt && opt->IsCollectorsEdition()))
        LOG_MSG(util::MSG_WARNING, kSource) << "Warning -- starting a CE chapter '" << name << "' in a non-CE game!!";
    // Taken before the store is written below, since it is also what gets saved as the previous
    // chapter.
    const ChapterInfo* previous = CurrentChapter();
    // A chapter only derived from the keywords was never started.
    const ChapterProgress* progress = CurrentChapterProgress();
    if (previous == &chapter && progress && !progress->StoredChapter().empty())
        LOG_MSG(util::MSG_WARNING, kSource) << "Warning -- restarting the current chapter '" << name << "' !!";
    // Fires before the subgame and the store change, so listeners still see the state from before
    // the start.
    starting.Notify(&chapter);
    ChangeSubgame(chapter);

    HOMGameRMS* store = HOMGameRMS::Get();
    if (store) {
        GenStringData& strings = store->GetStringData();
        strings.Set(StoreChapterProgress::kGroup, StoreChapterProgress::kPrevious, previous ? previous->Name : "", {});
        strings.Set(StoreChapterProgress::kGroup, StoreChapterProgress::kCurrent, chapter.Name, {});
    }
    if (loadRoom && !chapter.Room.empty() && HasGameState() && Hooks().loadRoomNow) {
        // An activation reported during this load would show the overlay before the state has been
        // caught up and the actions have run. The earlier value is put back instead of a plain
        // false, so an outer suppression survives.
        const bool wasSuppressed = suppressRoomCallback_;
        suppressRoomCallback_ = true;
        Hooks().loadRoomNow(chapter.Room);
        if (!StateRoom())
            LOG_MSG(util::MSG_ERROR, kSource) << "Failed to force room load '" << chapter.Room << "' !!";
        suppressRoomCallback_ = wasSuppressed;
    }
    // The catch-up comes before the actions, so these run on the state the chapter expects.
    // Keywords come after hints and goals because MatchKeywords adds only missing levels and must
    // count those just set.
    FastForwardGlobalHints(chapter);
    FastForwardGoals(chapter);
    MatchInventory(chapter, reached);
    MatchKeywords(chapter, reached);
    if (!chapter.Actions.empty())
        RunInActiveRoom(chapter.Actions, "Error!! There is no room loaded in the active state to execute chapter actions!!",
                        "Error!! There is no active state to execute chapter actions!!");
    if (!chapter.CheatActions.empty() && !reached)
        RunInActiveRoom(chapter.CheatActions,
                        "Error!! There is no room loaded in the active state to execute chapter cheat actions!!",
                        "Error!! There is no active state to execute chapter cheat actions!!");
    if (!chapter.Room.empty())
        ChangeToChapterRoom();
    else
        ShowChapterOverlay();
    // The overlay may not have shown yet at this point: after a room change is requested, it waits
    // for OnRoomActivated.
    started.Notify(&chapter);
    return true;
}

// Does nothing unless the policy switches subgames, the chapter's room is known and names a
// subgame, and there is a profile.
void HOMChapterManager::ChangeSubgame(ChapterInfo& chapter)
{
    HOMContentPolicy* opt = HOMContentPolicy::Get();
    const RoomInfo* room = chapter.Room.empty() ? nullptr : RoomData::Get().Find(chapter.Room);
    ProfileInfo* profile = HOMProfileData::Get().GetCurrent();
    if (!opt || !opt->SwitchesSubgames() || !room || room->subgame.empty() || !profile)
        return;
    // A profile without a subgame counts as being in the default one. If that is empty too, the
    // comparison below is skipped and the switch is made.
    const std::string current = profile->currentSubgame ? profile->currentSubgame->name : opt->GetDefaultSubgame();
    if (!current.empty() && util::EqualsNoCase(current, room->subgame))
        return;
    // Sent before SetSubgame, so listeners can still act on the profile's old subgame.
    subgameChanging.Notify(&chapter);
    profile->SetSubgame(room->subgame);
    LOG_MSG(util::MSG_COMMENT, kSource) << "Changing profile mode from '" << current << "' to '" << room->subgame
                                        << "' when starting chapter '" << chapter.Name << "' ...";
}

// Moves the global hints to the one the chapter names; a chapter without one, or with a name not
// in the list, goes to position 0. With the target at index 2, hints 0 and 1 get both their
// include and exclude keywords, and hint 2 only its include keywords, so it is open but not
// finished.
void HOMChapterManager::FastForwardGlobalHints(const ChapterInfo& chapter)
{
    ProgressHooks& hooks = Hooks();
    const std::vector<GlobalHintRow> hints = hooks.globalHints ? hooks.globalHints() : std::vector<GlobalHintRow>();
    auto moveTo = [&hooks, &hints](int32_t position) {
        if (!hints.empty() && hooks.setGlobalHintPosition)
            hooks.setGlobalHintPosition(position);
    };
    if (chapter.GlobalHint.empty())
        return moveTo(0);
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store) {
        LOG_MSG(util::MSG_FATAL, kSource) << "--- PROGRAMMER ASSERT!!! ---";
        return;
    }
    int32_t target = -1;
    for (size_t i = 0; i < hints.size() && target < 0; ++i)
        if (util::EqualsNoCase(hints[i].name, chapter.GlobalHint))
            target = static_cast<int32_t>(i);
    if (target < 0)
        return moveTo(0);
    // The hints up to the target hold: their keywords are set, and those of
    // the hints before it are finished too.
    for (int32_t i = 0; i <= target; ++i) {
        const GlobalHintRow& hint = hints[i];
        // Hints for a version whose tags are not active, and hints of an alternative chapter, are
        // passed over without touching their keywords.
        if (!hint.version.empty() && !UIVersionReplacer::Get().HasAnyTag(hint.version))
            continue;
        if (!hint.chapter.empty() && IsAlternative(hint.chapter, chapter))
            continue;
        SetUnlessHeld(*store, hint.includeKeywords);
        if (i < target)
            SetUnlessHeld(*store, hint.excludeKeywords);
    }
    moveTo(target);
}

// Finishes the goals before the chapter's goal and opens that goal. If the goal is b in a set of
// a, b, c, then a gets include and exclude keywords, b only include keywords, and c nothing. Sets
// with a lower index are finished whole, and those with a higher index are skipped.
void HOMChapterManager::FastForwardGoals(const ChapterInfo& chapter)
{
    if (chapter.Goal.empty())
        return;
    std::string setName;
    std::string goalName;
    // The set name stands before the brackets and the goal name inside them. Without a goal name,
    // or with one not found, target stays null: each goal reached in the chapter's own set is then
    // opened and none is finished.
    util::SplitBrackets(chapter.Goal, setName, goalName, '[', ']');
    const GoalSet* chapterSet = GoalData::Get().Find(setName);
    if (!chapterSet) {
        LOG_MSG(util::MSG_BADDATA, kSource)
            << "Goal " << setName << "for chapter " << chapter.Name << " doesn't exist!";
        return;
    }
    const GoalInfo* target = nullptr;
    for (const GoalInfo* goal : chapterSet->goals)
        if (!goalName.empty() && util::EqualsNoCase(goal->Name, goalName)) {
            target = goal;
            break;
        }
    if (!goalName.empty() && !target)
        LOG_MSG(util::MSG_BADDATA, kSource)
            << "Goal '" << goalName << "' was not found in group '" << setName << "' !!";
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store)
        return;
    for (const auto item : GoalData::Get().Records()) {
        const GoalSet* set = item.value;
        if (set->index > chapterSet->index)
            continue;
        const bool ownSet = set == chapterSet;
        for (const GoalInfo* goal : set->goals) {
            // This ends the walk of the whole set, not just of one goal: goals after one for
            // another subgame or an alternative chapter are left untouched too.
            if ((!goal->Subgame.empty() && !store->IsCurrentSubgame(goal->Subgame, false)) ||
                (!goal->Chapter.empty() && IsAlternative(goal->Chapter, chapter)))
                break;
            SetUnlessHeld(*store, goal->IncludeKeywords);
            // Goals before the target (every goal of an earlier set) are also finished.
            if (!ownSet || (target && goal != target))
                SetUnlessHeld(*store, goal->ExcludeKeywords);
            if (goal == target)
                break;
        }
    }
}

// Adds what the chapter should have gained and removes what it should have used up. When the
// chapter was reached through play, each difference is also logged, but it is corrected in both
// cases.
void HOMChapterManager::MatchInventory(const ChapterInfo& chapter, bool reached)
{
    ProgressHooks& hooks = Hooks();
    if (!hooks.hasInventory || !hooks.hasInventory() || !hooks.inventoryCount)
        return;
    for (const NamedCount& item : chapter.gainItems) {
        // A count of zero or less means one. With 3 wanted and 1 held, 2 are added; a surplus is
        // left alone.
        const int32_t wanted = std::max(item.count, 1);
        const int32_t held = hooks.inventoryCount(item.name);
        if (held >= wanted)
            continue;
        if (reached)
            LOG_MSG(util::MSG_WARNING, kSource) << "Warning!! Reached chapter '" << chapter.Name
                                                << "' without enough of items '" << item.name << "' !!";
        if (hooks.inventoryAdd)
            hooks.inventoryAdd(item.name, wanted - held);
    }
    for (const std::string& item : chapter.usedItems) {
        if (hooks.inventoryCount(item) <= 0)
            continue;
        if (reached)
            LOG_MSG(util::MSG_WARNING, kSource) << "Warning!! Reached chapter '" << chapter.Name << "', item '" << item
                                                << "' should have been completely used up!!";
        if (hooks.inventoryRemove)
            hooks.inventoryRemove(item);
    }
}

// Raises keywords to the level the chapter expects and never lowers them. A count of zero or less
// is taken as level 1.
void HOMChapterManager::MatchKeywords(const ChapterInfo& chapter, bool reached)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store)
        return;
    for (const NamedCount& keyword : chapter.keywords) {
        const int32_t wanted = std::max(keyword.count, 1);
        const int32_t level = store->GetKeywordLevel(keyword.name);
        if (level >= wanted)
            continue;
        if (reached)
            LOG_MSG(util::MSG_WARNING, kSource) << "Warning!! Reached chapter '" << chapter.Name
                                                << "' without having keyword '" << keyword.name << "' being set!!";
        // The missing levels are added, so that the keyword reaches its level.
        char text[16];
        // The suffix is a relative step: at level 1 with 3 wanted, "[+2]" is appended to the name.
        // The buffer holds the widest positive value, which takes 13 characters and the
        // terminator.
        std::snprintf(text, sizeof text, "[+%d]", wanted - level);
        store->SetKeywords(keyword.name + text, false, nullptr, true);
    }
}

// The state is checked before the room, so the log names the first thing lacking. An unset
// runRoomActions hook is reported with the noRoom text as well.
void HOMChapterManager::RunInActiveRoom(const std::string& actions, const char* noRoom, const char* noState)
{
    if (!HasGameState()) {
        LOG_MSG(util::MSG_ERROR, kSource) << noState;
        return;
    }
    HOMRoom* room = StateRoom();
    if (!room || !Hooks().runRoomActions) {
        LOG_MSG(util::MSG_ERROR, kSource) << noRoom;
        return;
    }
    Hooks().runRoomActions(room, actions);
}

// Runs once per start. Without a game state, or when the player is already in the room, the
// overlay is shown directly, because no room change is requested that could bring it up later.
void HOMChapterManager::ChangeToChapterRoom()
{
    if (roomChangeStarted_ || !chapter_)
        return;
    roomChangeStarted_ = true;
    if (!HasGameState()) {
        LOG_MSG(util::MSG_ERROR, kSource) << "Error!! There is no active state for chapter room change!!";
        ShowChapterOverlay();
        return;
    }
    if (util::EqualsNoCase(RoomName(StateRoom()), chapter_->Room)) {
        ShowChapterOverlay();
        return;
    }
    if (Hooks().tutorialBlocksNavigation && Hooks().tutorialBlocksNavigation()) {
        LOG_MSG(util::MSG_ERROR, kSource) << "Cutscene unable to continue because tutorial blocks navigation!!";
        // Giving up the start here frees chapter_, so another chapter can be started. The store
        // already names this chapter as current, and its overlay, cutscene and end actions do not
        // follow.
        ResetProgress();
        return;
    }
    // The overlay follows when the room becomes active.
    if (Hooks().setNextRoom)
        Hooks().setNextRoom(chapter_->Room, -1.0f, true);
}

// Activations of other rooms are ignored. Coming back to the chapter's room during the same start
// is harmless, as overlayShown_ stops a second overlay.
void HOMChapterManager::OnRoomActivated(HOMRoom* room)
{
    if (chapter_ && !suppressRoomCallback_ && util::EqualsNoCase(RoomName(room), chapter_->Room))
        ShowChapterOverlay();
}

void HOMChapterManager::ShowChapterOverlay()
{
    if (overlayShown_ || !chapter_)
        return;
    // Set before calling out, so a hook that leads back here cannot show the overlay twice.
    overlayShown_ = true;
    if (HOMRoom* room = StateRoom(); room && Hooks().noteRoomResources)
        Hooks().noteRoomResources(room);
    // With this hook the start stays in progress after the return; the cutscene and the reset then
    // depend on OnOverlayOpened and OnOverlayClosing being called.
    if (Hooks().showChapterOverlay) {
        Hooks().showChapterOverlay(*chapter_);
        return;
    }
    // Without title overlays the start runs through at once, as if the
    // overlay had opened and finished: a start left in progress would refuse
    // every later one.
    LOG_MSG(util::MSG_COMMENT, kSource) << "No chapter overlay for chapter '" << chapter_->Name << "'";
    StartCutscene();
    // The reference is taken before ResetProgress clears chapter_. The reset precedes the end
    // actions because StartChapter would refuse a next chapter begun by them while this one is
    // still in progress.
    const ChapterInfo& chapter = *chapter_;
    ResetProgress();
    RunEndActions(chapter);
}

// The flag tells the chapter overlay from others, whose opening during a start must not set off
// the cutscene.
void HOMChapterManager::OnOverlayOpened(bool chapterOverlay)
{
    if (chapter_ && chapterOverlay)
        StartCutscene();
}

// Ends the start but does not run the end actions; those need a separate call to RunEndActions.
void HOMChapterManager::OnOverlayClosing(bool chapterOverlay)
{
    if (chapter_ && chapterOverlay)
        ResetProgress();
}

void HOMChapterManager::StartCutscene()
{
    if (cutsceneStarted_ || !chapter_)
        return;
    // Set before the checks below, so a start that finds no state or room logs the error once and
    // is not tried again.
    cutsceneStarted_ = true;
    if (!HasGameState()) {
        LOG_MSG(util::MSG_ERROR, kSource) << "Error!! There is no active state for chapter cutscene to start!!";
        return;
    }
    HOMRoom* room = StateRoom();
    if (!room) {
        LOG_MSG(util::MSG_ERROR, kSource)
            << "Error!! There is no room in the active state for chapter cutscene to start!!";
        return;
    }
    // The room's message is cleared before the cutscene plays. CutsceneActions are handed over
    // with the cutscene, so without one they are only logged and do not run.
    if (!chapter_->Cutscene.empty()) {
        if (Hooks().clearRoomMessage)
            Hooks().clearRoomMessage(room);
        if (Hooks().playCutscene)
            Hooks().playCutscene(room, chapter_->Cutscene, chapter_->CutsceneActions);
    } else if (!chapter_->CutsceneActions.empty()) {
        LOG_MSG(util::MSG_BADDATA, kSource) << "No cutscene was defined but there are CutsceneActions waiting to run!!";
    }
}

// Takes the chapter as an argument instead of reading chapter_, which has already been cleared
// when the end actions run from ShowChapterOverlay.
void HOMChapterManager::RunEndActions(const ChapterInfo& chapter)
{
    if (chapter.OnEndActions.empty())
        return;
    RunInActiveRoom(chapter.OnEndActions,
                    "Error!! There is no room loaded in the active state to execute chapter end actions!!",
                    "Error!! There is no active state to execute chapter end actions!!");
}

} // namespace hom
