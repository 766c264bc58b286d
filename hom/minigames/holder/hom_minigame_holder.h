#pragma once
// Runs one minigame for a minigame overlay: finds the row of the minigame
// table (or the first uncompleted one along its NextGame chain), takes the
// minigame's room, binds the row's special room items (trigger, exit,
// reset, status and round items), makes the kind and its interface, and
// then drives it: start and stop, the per-frame tick with rounds,
// completion and the NextGame chain, drawing, and the routing of keys,
// clicks, hovering, sparkle and hint requests. It also runs the row's end
// actions and rewards, and skips forward along the chain.
//
// Sources: hom_minigame_holder.cpp (opening, life cycle, tick, drawing),
// hom_minigame_holder_input.cpp (keys, clicks, hover, hints),
// hom_minigame_holder_finish.cpp (finishing, end actions, the chain).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/vector.h"
#include "engine/num/param_set.h"

namespace input {
struct KeyState;
}

namespace hom {

class HOMItem;
class HOMMinigameBase;
class HOMMinigameOverlay;
class HOMMinigameUIBase;
class HOMRoom;
struct MinigameInfo;

class HOMMinigameHolder {
public:
    // Click results of the holder's own.
    static constexpr int32_t kClickUsed = 1;
    static constexpr int32_t kClickHooked = 3;
    // Hint results.
    enum HintResult : int32_t { kNoHint = 0, kHintGiven = 1, kHintTravels = 2, kHintUnavailable = 3 };

    struct ResetItem {
        HOMItem* item = nullptr;
        num::ParamSet params;
        bool hasParams = false;
    };

    explicit HOMMinigameHolder(HOMRoom* parent);
    virtual ~HOMMinigameHolder();
    HOMMinigameHolder(const HOMMinigameHolder&) = delete;
    HOMMinigameHolder& operator=(const HOMMinigameHolder&) = delete;

    virtual void Unload();
    // The row of that name, or "name[tag]": the row, its minigame keeping the tag.
    virtual bool Open(const std::string& request);
    virtual bool SwitchData(const std::string& name, bool start);
    virtual void Start();
    virtual void Stop();
    virtual void Tick(float dt);
    virtual void Render(const math::Vec2& offset, float scale, bool withRoom, bool colourOnly);
    virtual void RenderRoomDebug(const math::Vec2& offset, float scale);
    virtual bool OnKey(const input::KeyState& key);
    virtual bool OnClick(const math::Vec2& position, bool endsDrag);
    virtual bool OnButtonClick(int32_t button, const math::Vec2& position, bool endsDrag);
    virtual bool OnInterfaceRelease(const math::Vec2& position, bool endsDrag);
    virtual bool OnMouseMove(const math::Vec2& previous, const math::Vec2& position);
    virtual bool TryHint(int32_t value) { return Hint(value) != kNoHint; }
    virtual int32_t Hint(int32_t value);
    virtual bool Sparkle();
    virtual void SetControlsActive(bool active);
    virtual void OpenNext(const std::string& command);
    virtual void SkipTo(const std::string& nextName, const std::string& multiSkip);
    virtual void Finish(bool won, const MinigameInfo* row);
    virtual bool HandleClick(int32_t button, const math::Vec2& position, bool endsDrag, bool withButton);
    virtual HOMRoom* LoadRoom(const MinigameInfo* row);
    virtual HOMItem* FindTriggerItem(const MinigameInfo* row);
    virtual HOMItem* FindExitItem(const MinigameInfo* row);
    virtual void SetupResetItems(const MinigameInfo* row);
    virtual HOMMinigameBase* CreateMinigame(const MinigameInfo* row, HOMRoom* playRoom);
    virtual HOMMinigameUIBase* CreateUI(const MinigameInfo* row, HOMMinigameBase* made);

    // The row's StatusItem "name[params]" and its BGItems rounds, in the room.
    void SetupStatusItem(const MinigameInfo* row);
    void SetupBackgroundRoundItems(const MinigameInfo* row);
    // With now false the refresh waits for the next tick.
    void UpdateStatusText(bool now);
    // Shows the round items of the round (from 0) and hides the others'.
    void SetupRoundItems(int32_t roundIndex, bool atOnce);
    bool IsOnLastRound();
    // 1-based.
    void SetRound(int32_t oneBased) { round = oneBased - 1; }
    void SetOpenAnim(const std::string& name) { openAnimOverride = name; }
    void SetCloseAnim(const std::string& name) { closeAnimOverride = name; }
    static bool ApplyMinigameTransition(HOMMinigameHolder* from, HOMMinigameHolder* to);
    void OnRoomReleased(HOMRoom* released);
    void OnItemDeleted(HOMItem* item);
    // For a save of the game as it stands: every open minigame that is at
    // rest puts its state into its save record, so that the save holds the
    // minigame as far as the player took it, with the finds that it gave.
    // One that is moving is recorded by a save asked for once it is still.
    static void RecordOpenMinigames();

    HOMRoom* parentRoom;
    HOMRoom* room = nullptr;
    const MinigameInfo* data = nullptr;
    const MinigameInfo* previousData = nullptr;
    HOMMinigameBase* minigame = nullptr;
    HOMMinigameUIBase* ui = nullptr;
    HOMMinigameOverlay* overlay = nullptr;
    HOMItem* triggerItem = nullptr;
    HOMItem* exitItem = nullptr;
    HOMItem* statusItem = nullptr;
    std::string exitCursor;
    std::string forceCursor;
    int32_t round = 0;
    bool started = false;
    bool closeRequested = false;
    bool openCompleted = false;
    bool triggerPending = false;
    std::vector<ResetItem*> resetItems;
    std::string pendingNextName;
    num::ParamSet statusParams;
    bool finished = false;
    bool silentFinish = false;
    std::vector<std::pair<HOMItem*, int32_t>> roundItems;
    std::string pendingOnStart;
    std::string openAnimOverride;
    std::string closeAnimOverride;
    bool statusRefreshPending = false;
    bool inSkipTo = false;

private:
    // The keyword expression holds in the save store (false without one).
    static bool KeywordHolds(const std::string& expression);
    // Notes the row a walk along NextGame reaches from `from`; false (logged)
    // when the walk met it before: the chain loops, and the walk ends there.
    static bool FirstVisit(std::vector<const MinigameInfo*>& seen, const MinigameInfo& from,
                           const MinigameInfo* row);
    // The row's own, or the first uncompleted one along its chain; null
    // (logged) when none is to open.
    const MinigameInfo* ResolveRow(const MinigameInfo* row, const std::string& name);
    void ClearResetItems();
    void ReleaseRoom();
    // The row's LockMouseItem onto the cursor, kept there while the
    // minigame runs; or, with ClearMouseItem, the cursor emptied.
    void TakeMouseItem(const MinigameInfo& row);
    // The force and exit cursors, and the room's outside flag, for where
    // the mouse is.
    void UpdateCursor();
    // The overlay's backdrop hides the scene below and so takes the clicks
    // that would fall through to it.
    bool BackdropCapturesClicks() const;
    // Every input operation gives up (consumed) while this answers true.
    bool InputBlocked();
    // The room may have the input the minigame did not take.
    bool RoomTakesInput();
    HOMItem* ItemAt(const math::Vec2& position, bool exact);
    // The click goes to the triggered-item queue; true when it took it.
    bool OfferToQueue(HOMItem* item, const math::Vec2& position);
    void OwnClick(HOMItem* item, const math::Vec2& position);
    int32_t ClickItem(HOMItem* item, int32_t button, const math::Vec2& position, bool endsDrag, bool withButton);
    int32_t RunHintActions(const std::string& listName);
    // A hint the game state gives for the minigame: elsewhere, or in its room.
    int32_t HintThroughGameState();
    void EndActions(const MinigameInfo* row, bool direct);
    // "@name" runs "name"; logs without a parent room.
    void RunInParent(const std::string& listName);
    void CheckpointEvent(const char* kind, const MinigameInfo* row);
    ResetItem* FindResetItem(const HOMItem* item);
    // The parent room opens the minigame again at its next entry, unless
    // the minigame ended or the player left it first (ForgetReopen): a
    // stop of the game (quit, the window closed, a crash) brings the
    // player back into it. Replays and the developer's room walk note nothing.
    void NoteReopen();
    void ForgetReopen();
    std::string ReopenText() const;
    // No piece moves and nothing flies: what the minigame shows is what it holds.
    bool AtRest() const;

    static void RoomReleased(HOMRoom* released, void* self, void* user);

    bool heldParentUse_ = false;
    // A save found the minigame moving: one more is asked for once it is still.
    bool recordPending_ = false;
    static void ItemDeleted(HOMItem* item, void* self, void* user);
};

} // namespace hom
