// The hint button's chain of hint sources: the overlays, the room, the
// state, the checkpoint or teleport hint and last the global hints table.
#include <algorithm>

#include "engine/gameflow/game_flow_manager.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/sys_opt/help_policy.h"

namespace hom {

namespace {

constexpr float kHintTextSeconds = 4.0f;
constexpr int32_t kHintTextPriority = 99;

// True while a Hint call is past its early refusal; IsHintInProgress hands it to code outside this
// file.
bool g_hintInProgress = false;

// Sets the flag for one call and puts the earlier value back.
class HintInProgress {
public:
    // Because the earlier value is saved, a Hint call nested in another leaves the flag true when
    // it ends, and only the outermost call clears it.
    HintInProgress() : saved_(g_hintInProgress) { g_hintInProgress = true; }
    ~HintInProgress() { g_hintInProgress = saved_; }
    HintInProgress(const HintInProgress&) = delete;
    HintInProgress& operator=(const HintInProgress&) = delete;

private:
    bool saved_;
};

// "room[target], room[target]": split at ',', ';' and '|' outside brackets.
std::vector<std::string> SplitTargets(const std::string& text)
{
    // One empty piece is there from the start, so back() is valid and empty text gives a single
    // empty piece. "a[x,y], b[z]" gives "a[x,y]" and " b[z]": the first comma is at depth 1, and
    // the leading space is left for the caller to trim.
    std::vector<std::string> pieces(1);
    int32_t depth = 0;
    for (char c : text) {
        if (c == '[')
            ++depth;
        else if (c == ']' && depth > 0)
            --depth;
        if (depth == 0 && (c == ',' || c == ';' || c == '|')) {
            pieces.emplace_back();
            continue;
        }
        pieces.back() += c;
    }
    return pieces;
}

bool AnyHolds(const std::vector<std::string>& expressions)
{
    // An empty list gives false, so a record without exclude keywords is not held back by them.
    GameStateHints& hints = GameStateHints::Current();
    for (const std::string& expression : expressions)
        if (hints.KeywordHolds(expression))
            return true;
    return false;
}

} // namespace

bool IsHintInProgress() { return g_hintInProgress; }

// Returns 3 when no hint may run now, 1 when a hint was given, 2 for a checkpoint hint or a
// teleport hint the policy does not count, and 0 when no source had one. The first source that
// answers ends the chain.
int32_t HOMGameState::Hint(int32_t mode)
{
    if (layoutEditor || gridEditor || stateTransition || !nextRoomName.empty() || !nextChapterName.empty() ||
        !nextStateName.empty() || gameflow::GameFlowManager::Get().IsTransitionRunning())
        return 3;
    HintInProgress inProgress;
    // With globalHintDebug set, the overlays, room and state are passed over, but the teleport or
    // checkpoint hint still comes before the table.
    if (!globalHintDebug) {
        const int32_t overlay = GameStateOverlays::Current().Hint(mode);
        if (overlay >= 1 && overlay <= 3)
            return overlay;
        if (currentRoom) {
            GameStateRooms& rooms = GameStateRooms::Current();
            if (rooms.IsBusy(currentRoom))
                return 3;
            if (rooms.FindHint(currentRoom, mode))
                return 1;
        }
        if (TryStateHint(mode))
            return 1;
    }
    HOMHelpPolicy* policy = HOMHelpPolicy::Get();
    // A policy that uses teleport hints shuts out the checkpoint hint: when the teleport hint
    // fails, the chain goes straight to the global table.
    if (policy && policy->UsesTeleportHint()) {
        if (ShowTeleportHint(mode))
            return policy->TeleportHintCountsAsHint() ? 1 : 2;
    } else if (policy && policy->UsesCheckpointHint() && ShowCheckpointHint(mode)) {
        return 2;
    }
    return RunGlobalHint(mode, nullptr) ? 1 : 0;
}

bool HOMGameState::ShowCheckpointHint(int32_t /*mode*/)
{
    // In room "hall", the text "hall[key], attic[box]" skips the first piece and starts a hint for
    // room "attic" with target "box". The first usable piece settles the result; later ones are
    // not tried if its hint fails to start.
    const std::string text = GameStateScene::Current().CheckpointHintTarget();
    if (text.empty())
        return false;
    const std::string here = currentRoom ? GameStateRooms::Current().Name(currentRoom) : std::string();
    for (const std::string& piece : SplitTargets(text)) {
        const size_t open = piece.find('[');
        const size_t close = piece.rfind(']');
        // For "attic[box]" open is 5 and close is 9, so the target has 9 - 5 - 1 = 3 characters.
        // The last test drops "attic[]" (6 <= 6) and a ']' that stands before the '[', which would
        // make that length wrap.
        if (open == std::string::npos || close == std::string::npos || close <= open + 1)
            continue;
        const std::string room = util::Trim(piece.substr(0, open));
        if (util::EqualsNoCase(room, here))
            continue;
        CreateActiveHint(room, piece.substr(open + 1, close - open - 1));
        return activeHint != nullptr;
    }
    return false;
}

bool HOMGameState::ShowTeleportHint(int32_t /*mode*/)
{
    GameStateScene& scene = GameStateScene::Current();
    const std::string target = scene.TeleportTarget();
    return !target.empty() && scene.FireTeleportHint(target, this);
}

bool HOMGameState::CreateActiveHint(const std::string& room, const std::string& target)
{
    // The old hint goes first, so a failed creation or start leaves activeHint null.
    // ShowCheckpointHint relies on that when it tests the pointer.
    DeleteActiveHint();
    activeHint.reset(GameStateScene::Current().CreateActiveHint(this));
    if (!activeHint)
        return false;
    const bool started = activeHint->Start(room, target);
    if (!started)
        activeHint.reset();
    return started;
}

const GlobalHintView* HOMGameState::PickGlobalHint()
{
    // A pick that begins while another is still scanning is logged and gets no record, which keeps
    // two scans from moving the shared index at once.
    if (pickingHint) {
        LOG_MSG(util::MSG_FATAL, "hom_game_state") << "--- PROGRAMMER ASSERT!!! ---";
        return nullptr;
    }
    pickingHint = true;
    GameStateHints& hints = GameStateHints::Current();
    const GlobalHintView* picked = nullptr;
    // The scan begins at the stored index and never turns back, so records before it are not
    // offered again. TestGlobalHint may move that index during the loop, but i keeps its own count
    // and a successful pick stores i.
    for (int32_t i = std::max(hints.CurrentIndex(), 0); i < hints.Count() && !picked; ++i) {
        const GlobalHintView* record = hints.Record(i);
        if (TestGlobalHint(record)) {
            picked = record;
            hints.SetCurrentIndex(i);
        }
    }
    pickingHint = false;
    return picked;
}

bool HOMGameState::TestGlobalHint(const GlobalHintView* record)
{
    GameStateHints& hints = GameStateHints::Current();
    const int32_t current = hints.CurrentIndex();
    if (!record)
        return false;
    GameStateScene& scene = GameStateScene::Current();
    // Without a save store the version, chapter and keyword tests are skipped; only checkpoints
    // and the condition can then reject a record.
    const bool saveStore = scene.HasSaveStore();
    if (saveStore && !record->version.empty() && !hints.VersionHolds(record->version))
        return false;
    // A record with checkpoints is decided by them alone: one ready checkpoint is enough, and its
    // chapter, condition and keywords are not read.
    if (!record->checkpoints.empty()) {
        const std::string chapter = scene.CurrentChapter();
        for (const std::string& checkpoint : record->checkpoints)
            if (hints.CheckpointReady(checkpoint, chapter))
                return true;
        return false;
    }
    if (saveStore && !record->chapter.empty() && !util::EqualsNoCase(record->chapter, scene.CurrentChapter()))
        return false;
    if (!record->condition.empty() && !hints.ConditionHolds(currentRoom, record->condition))
        return false;
    if (!saveStore)
        return true;
    for (const std::string& expression : record->includeKeywords)
        if (!hints.KeywordHolds(expression))
            return false;
    if (!AnyHolds(record->excludeKeywords))
        return true;
    // Done already: a current hint moves the index on, so the next pick
    // starts after it.
    if (hints.Record(current) == record && current + 1 < hints.Count())
        hints.SetCurrentIndex(current + 1);
    return false;
}

bool HOMGameState::RunGlobalHint(int32_t mode, HOMRoom* room)
{
    // The pick comes before the room check, so the index can advance even when there is no room
    // and the result is false.
    const GlobalHintView* record = PickGlobalHint();
    if (!record)
        return false;
    if (!room)
        room = currentRoom;
    if (!room)
        return false;
    GameStateRooms& rooms = GameStateRooms::Current();
    // The text is the fallback for when RunHintAction returns false. In mode 1 the name "lamp"
    // becomes "lamp_explicit". An empty activeHint skips both, yet the record's actions can still
    // run.
    if (!record->activeHint.empty() && !RunHintAction(record, mode, room)) {
        const std::string text = mode == 1 ? record->activeHint + "_explicit" : record->activeHint;
        const bool held = !record->item.empty() && GameStateHints::Current().InventoryCount(record->item) > 0;
        rooms.ShowHintText(room, text, held ? record->item : std::string(), kHintTextSeconds, kHintTextPriority,
                           mode);
    }
    if (!record->actions.empty()) {
        const std::string name = rooms.Name(room);
        // An empty room list allows the actions in every room. When the room is not listed they
        // are skipped, but the hint still counts as given.
        bool listed = record->actionRooms.empty();
        for (const std::string& allowed : record->actionRooms)
            listed = listed || util::EqualsNoCase(allowed, name);
        if (listed)
            rooms.RunActions(room, record->actions);
    }
    return true;
}

bool HOMGameState::IsInEditor()
{
    if (layoutEditor || gridEditor)
        return true;
    GameStateOverlays& overlays = GameStateOverlays::Current();
    // A modal interface counts as an editor here too; uiInputMode decides whether the state's own
    // interface or the top overlay is asked.
    if (uiInputMode ? IsUIModal() : overlays.TopIsModal())
        return true;
    return overlays.MinigameEditorRuns();
}

} // namespace hom
