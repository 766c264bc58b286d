#pragma once
// The contract between the minigame framework and every puzzle kind. A
// kind derives from this class, is made by its Type key through the
// minigame factory and is driven by a minigame holder, which gives it its
// row of the minigame table, opens it, ticks and draws it, routes the
// player's clicks to it, asks whether a round is complete and closes it.
// The base does what all kinds share: the life cycle, rounds, the play area
// and its hit test, winning and skipping, the end effects after a win, the
// item animation, the automator queue, the rule list, the row's custom
// parameters, the layout, saving and restoring, play-time statistics, the
// hint video and the developer menu. A minigame is on the event hub's stack
// from its construction to its destruction. Main thread only.
//
// Sources: hom_minigame_base.cpp (life cycle, tick, drawing, parameters,
// layout, automators), hom_minigame_base_play.cpp (rounds, winning,
// closing, hit test, saving), hom_minigame_base_items.cpp (item results
// and queries, end effects, item animation, hints, signals, developer menu).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/editor/game_base.h"
#include "engine/math/vector.h"

class GameApp;
namespace input {
struct KeyState;
}

namespace hom {

class HOMGameItem;
class HOMItem;
class HOMLayout;
class HOMMinigameAutomator;
class HOMMinigameEditorBase;
class HOMMinigameEndDelay;
class HOMMinigameHolder;
class HOMMinigameItemAnim;
class HOMMinigameRuleList;
class HOMMinigameUIBase;
class HOMRoom;
class HOMVideoOverlay;
struct HOListEntry;
struct ItemInfo;
struct ItemListInfo;
struct MinigameInfo;
struct MinigameResetItem;

class HOMMinigameBase : public editor::GameBase {
public:
    // GetStateFlags bits; kinds add kWrong and kStuck.
    static constexpr int32_t kFlagStarted = 1;
    static constexpr int32_t kFlagBusy = 2;
    static constexpr int32_t kFlagOver = 4;
    static constexpr int32_t kFlagWin = 8;
    static constexpr int32_t kFlagWrong = 16;
    static constexpr int32_t kFlagStuck = 32;
    // GetItemState bits.
    static constexpr int32_t kItemClickable = 1;
    static constexpr int32_t kItemDone = 2;
    static constexpr int32_t kItemLeftOut = 4;
    static constexpr int32_t kItemSelected = 8;
    // GetItemsEx options.
    static constexpr int32_t kVisibleOnly = 1;
    static constexpr int32_t kActiveOnly = 2;
    static constexpr int32_t kAllBits = 4;
    static constexpr int32_t kClassifyByState = 8;
    // Click results: 1 and above the minigame used the click, 0 and below
    // the room may have it, kSwallowed it was taken without effect.
    static constexpr int32_t kClickSwallowed = 3;

    // Full screen unless the room's items bound a smaller area; pushed on
    // the event hub.
    explicit HOMMinigameBase(HOMRoom* room);

    // --- Virtual operations, in slot order -------------------------------------------
    // The editor interface: nothing is written or read.
    bool Save(const std::string& path) override;
    bool Load(const std::string& path) override;
    bool Clear() override;
    std::string GetTypeName() const override;
    ~HOMMinigameBase() override;

    virtual bool IgnoresItems() { return false; }
    virtual bool IsFullscreen() { return fullscreen; }
    // False while an end effect is active.
    virtual bool RoomTakesInput();
    // No hint video, every rule idle, no end effect active.
    virtual bool IsIdle();
    virtual bool CanClose() { return true; }
    // True: any running item transition refuses a close; false: only a
    // blocking one.
    virtual bool CloseWaitsForTransitions() { return true; }
    virtual bool CanReset();
    virtual bool SupportsReset() { return false; }
    // Non-empty: the interface type that replaces the row's UIType.
    virtual std::string GetForcedUIType() { return std::string(); }
    virtual bool CanSaveState();
    virtual int32_t GetKindValue() { return -1; }
    // Never full screen; hit-tests its items only.
    virtual bool IsUnbounded() { return false; }
    virtual bool PassesOutsideClicks() { return false; }
    // Keeps the row and reads its settings; answers IsUnbounded.
    virtual bool SetData(const MinigameInfo* row);
    virtual void ReadSettings() {}
    virtual void Open();
    virtual void Close();
    virtual void Tick(float dt);
    virtual void TickPaused() {}
    virtual bool IsRoundComplete() = 0;
    virtual bool AllFound() { return false; }
    // Tells the interface that the progress changed; kinds with records
    // fill its list.
    virtual void UpdateProgress();
    // The kind finishes itself (typically solves everything).
    virtual void OnComplete() = 0;
    // A skip: completes once until the next idle tick fast-forwards the
    // end effect.
    virtual void Complete();
    virtual void Reset(const MinigameResetItem* record);
    virtual void RenderBack(const math::Vec2& offset, float scale);
    virtual void RenderMain(const math::Vec2& offset, float scale);
    virtual void RenderTop(const math::Vec2& offset, float scale);
    virtual int32_t RenderOverlay(const math::Vec2& offset, float scale);
    // round counts from 0; restarts by default.
    virtual bool StartRound(int32_t round);
    // first and last count from 1.
    virtual bool IsRoundInRange(int32_t first, int32_t last);
    virtual bool IsLastRound();
    // Counts from 1.
    virtual int32_t GetRound();
    virtual void Restart();
    // The player won the round.
    virtual void Solve();
    // The round ended without a win.
    virtual void MarkDone();
    virtual bool RestoreState(const MinigameInfo* row);
    virtual bool SaveState(const MinigameInfo* row);
    virtual void SyncItemAnims();
    virtual bool SyncsVisibleItemsOnly() { return true; }
    // Moves the item back into the play area; true when it had to move.
    virtual bool KeepItemInBounds(HOMItem* item);
    // The offset that brings the rectangle into the play area; true when
    // it reaches out.
    virtual bool ClampToPlayArea(const math::Vec2& position, const math::Vec2& size, math::Vec2& offset);
    virtual bool ItemAnimOption() { return false; }
    virtual void StartEndEffect(bool onlyIfConfigured);
    // The point in screen fractions.
    virtual bool HitTest(const math::Vec2& point);
    virtual bool IsItemClickable(HOMItem* item);
    virtual bool AcceptsHeldItem(const ItemInfo* /*held*/) { return true; }
    virtual void OnClickBegin() {}
    virtual void OnClickEnd() {}
    virtual int32_t OnItemClick(HOMGameItem* /*clicked*/) { return 0; }
    virtual int32_t OnItemClickButton(int32_t /*button*/, HOMGameItem* /*clicked*/) { return 0; }
    virtual bool OnUIItemSelected(const std::string& /*name*/, int32_t /*value*/) { return false; }
    virtual int32_t OnItemRefused(HOMItem* item, bool countsAsWrong);
    virtual int32_t OnUseItemOn(HOMGameItem* /*clicked*/, const ItemInfo* /*held*/) { return 0; }
    virtual int32_t OnItemHover(HOMGameItem* /*hovered*/, const ItemInfo* /*held*/) { return 0; }
    virtual int32_t ShowHint(int32_t /*value*/) { return 0; }
    // 1 or more: the kind showed its own sparkle.
    virtual int32_t OnSparkle(int32_t /*value*/) { return 0; }
    virtual void OnMisclick();
    virtual bool OnClickOutside();
    virtual int32_t OnItemDrop(HOMGameItem* /*dropped*/) { return 0; }
    virtual void OnAutomatorDone() {}
    virtual void OnSolved();
    virtual void OnEndEffectStart() {}
    virtual void OnItemCorrect(HOMItem* item, int32_t value, bool playSound);
    virtual void OnItemCorrectSimple(HOMItem* item, bool playSound) { OnItemCorrect(item, 0, playSound); }
    virtual int32_t OnItemWrong(HOMItem* item);
    virtual void OnItemPicked(HOMItem* item);
    // The minigame above it went: its interface comes back.
    virtual void ShowUI(HOMMinigameBase* removed);
    virtual void OnStacked(HOMMinigameBase* /*minigame*/) {}
    // The minigame became the one played (opened, or uncovered by the one
    // above it going), and stopped being it (covered or closing).
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnRoundSolved(bool isLastRound, bool playSound);
    // True: the kind took the open-next command itself.
    virtual bool OnCommand(const std::string& /*name*/, const std::string& /*args*/) { return false; }
    virtual bool OnKey(const input::KeyState& /*key*/) { return false; }
    virtual void OnTriggerFailed(HOMItem* item);
    virtual void OnDisplayChanged() {}
    virtual int32_t ShowHintVideoText();
    virtual void OnHintVideoDone() {}
    // Whether the minigame may close now; with act it also does what a
    // click would do to get closer to closing.
    virtual bool RequestClose(bool act);
    virtual bool IsBlockedByTutorial();
    virtual bool IsBusy();
    virtual bool IsItemBusy(HOMItem* item, int32_t value);
    virtual bool IsCloseUpView() { return false; }
    virtual bool HintsThroughRoom() { return false; }
    virtual bool HintsThroughGame() { return HintsThroughRoom(); }
    virtual bool TracksStats();
    virtual HOMMinigameUIBase* GetUI() { return ui; }
    virtual void CheckData() {}
    // False when the kind does not classify the item.
    virtual bool GetItemState(HOMItem* /*item*/, int32_t& /*flags*/) { return false; }
    // done / total; the outputs may be null.
    virtual float GetProgress(int32_t* done, int32_t* total);
    virtual bool GetExtraProgress(float& /*ratio*/, int32_t* /*done*/, int32_t* /*total*/,
                                  const std::string& /*name*/)
    {
        return false;
    }
    // Adds the state bits; answers IsBusy.
    virtual bool GetStateFlags(int32_t& flags);
    virtual void OpenEditor(bool /*flag*/) {}
    virtual bool HasEditor() { return false; }
    virtual bool IsEditing() { return editor != nullptr; }
    virtual void OnEditorClosed() {}
    virtual bool OnSignal(const std::string& /*name*/, const std::string& /*argument*/, HOMItem* /*item*/)
    {
        return false;
    }
    virtual void AddDebugMenu();
    virtual void RemoveDebugMenu();

    // --- Operations for the holder, the kinds and the interfaces ---------------------
    // The bounds as they are.
    void GetBounds(math::Vec2& min, math::Vec2& max) const;
    // What the overlay's open and close animations work with: the room's
    // display bounds, else the bounds.
    void GetDisplayBounds(math::Vec2& min, math::Vec2& max) const;
    // The bounds clipped to the visible screen and the interface's bounds.
    void GetPlayArea(math::Vec2& min, math::Vec2& max);
    // A flag counts 1, a number its value; the default without one, and
    // for a number that is not finite (logged).
    float GetCustomValue(const std::string& name, float fallback) const;
    // The value as a whole number: truncated, and kept to the int32_t range.
    int32_t GetCustomInt(const std::string& name, int32_t fallback) const;
    // The same kept to at most `most`; a larger value is logged with the
    // row, the parameter and the value, `unit` following the bound.
    int32_t GetCustomIntAtMost(const std::string& name, int32_t fallback, int32_t most, const char* unit) const;
    float GetCustomValueAtMost(const std::string& name, float fallback, float most) const;
    // Whether the row sets the parameter on: a flag, or a number above 0.
    bool GetCustomFlag(const std::string& name) const;
    std::string GetCustomString(const std::string& name, const std::string& fallback) const;
    // "layouts/<name>.lua" for the room, linked to the room's items.
    bool LoadLayout(const std::string& name);
    // Queued; started when it is the only one. Owned from here on.
    void AddAutomator(HOMMinigameAutomator* automator);
    void ClearAutomators(bool finishFirst);
    // Every state-tracked piece of the room (visible ones only, when asked)
    // is placed.
    bool ArePiecesPlaced(bool visibleOnly);
    // The skip without the repeat guard and without fast-forwarding.
    void CompleteNow();
    // The skip an interface's button asks for: Complete where the row asks
    // for a fast skip, else CompleteNow.
    void CompleteBySkipButton();
    // The policy object's default rules and the row's Rules.
    void BuildRuleList();
    // The row's item list by name (a missing one is logged, and none is
    // kept), then the rules.
    void ReadItemListAndRules();
    // The set-up most kinds open their row with (data set): the item list
    // and rules, the row's layout (withLayout, where the row names one),
    // its item animation (where it names one) and the end delay.
    void SetUpFromRow(bool withLayout);
    // The minigame's name: its row's.
    std::string GetName() const;

    bool IsEndEffectActive(bool winOnly) const;
    // The running round effect finished; else the win effect finished, or
    // there is none.
    bool IsEndEffectDone() const;
    bool FinishEndEffect(bool force);
    // What a click on an interface button does first: a running end effect
    // is finished instead, and a minigame done or closing takes no more.
    // Whether the button may go on.
    bool TakesButtonClick();
    void CreateEndDelay(bool onlyIfConfigured);
    void StartRoundEndEffect();
    // At a round's end: the item, while shown, plays the item animation's
    // end (correct or not); the room says click to continue where the row
    // asks.
    void PlayEndAnimation(HOMItem* item, bool correct = true);
    void ShowClickToContinue();
    // A won round's ending, once nothing is busy: the end effect starts,
    // the kind plays its pieces' end animations (playEnd) and the room says
    // click to continue. True when the round is over: at once without an
    // end effect, else when it has ended.
    bool EndWonRound(const std::function<void()>& playEnd);
    void SetupItemAnim(const std::string& text);
    void GetItems(std::vector<HOMItem*>& out, int32_t mask, bool visibleOnly, int32_t excludeMask);
    void GetItemsEx(std::vector<HOMItem*>& out, int32_t mask, int32_t options, int32_t excludeMask);
    bool StartHintVideo();
    // The hint video overlay ended: forgotten, then OnHintVideoDone.
    void HintVideoEnded(HOMVideoOverlay* overlay);
    // For the minigame-signal action: "close" and "reset" besides the kind's own.
    bool HandleSignal(const std::string& name, const std::string& argument, HOMItem* item);
    // The sound of the minigame's row for the event.
    void PlayMinigameEvent(int32_t event);

    // --- Members ---------------------------------------------------------------------
    HOMRoom* room;
    HOMLayout* layout = nullptr;
    HOMMinigameUIBase* ui = nullptr;
    HOMMinigameHolder* holder = nullptr;
    HOMMinigameItemAnim* itemAnim = nullptr;
    HOMItem* itemAnimLayer = nullptr;
    HOMMinigameEndDelay* winEndEffect = nullptr;
    HOMMinigameEndDelay* roundEndEffect = nullptr;
    HOMMinigameEditorBase* editor = nullptr;
    HOMMinigameRuleList* rules = nullptr;
    HOMVideoOverlay* hintVideo = nullptr;
    const MinigameInfo* data = nullptr;
    const ItemListInfo* itemList = nullptr;
    HOListEntry* listEntries = nullptr;
    // The records listEntries holds (BuildPieceAnimRecords grows them).
    int32_t listEntryCapacity = 0;
    int32_t familyCode = 0;
    math::Vec2 drawOffset{0.0f, 0.0f};
    math::Vec2 boundsMin{0.0f, 0.0f};
    math::Vec2 boundsMax{0.0f, 0.0f};
    bool freshStart = true;
    bool skipPending = false;
    bool editorRequested = false;
    bool ignoresOutsideClicks = false;
    bool touchScrollWasFree = false;
    // The head runs; owned.
    std::vector<HOMMinigameAutomator*> automators;
    bool fullscreen = true;
    bool done = false;
    bool solved = false;
    bool closing = false;
    // Close ran since the last Open: uncovered, it keeps its interface away.
    bool closed = false;
    bool initFailed = false;
    bool skipped = false;
    bool debugWon = false;
    int32_t hintCount = 0;
    bool colourOnlyPass = false;
    float playTime = 0.0f;
    std::string text;
    int32_t trackedPieces = -1;
    int32_t lastItemCount = -1;

protected:
    // Where the kinds' first checks of a click differ; the defaults are the
    // most common form.
    struct ClickGuards {
        // Besides a done minigame, a closing one takes no click (true) or one
        // that failed to start (false).
        bool refuseWhileClosing = false;
        // A click on no item is not the kind's (0) once the end effect is
        // checked; else it goes on to the busy check and the rules.
        bool needsItem = true;
        // A running end effect the click meets ends now (with force); else
        // it is asked to finish.
        bool forceEndEffect = false;
        // After the rules, a running end effect (a rule may have started it)
        // is finished the same way and the click answers 0.
        bool endEffectAfterRules = false;
    };

    // What a kind's click goes through first: a minigame done (or closing or
    // failed to start) or under locked item input takes none, a running end
    // effect is finished instead, a click on no item is not the kind's, a busy
    // item is swallowed, then the rules may refuse or take it. The answer to
    // give, or -1 when the kind may go on with the click.
    int32_t ClickPrelude(HOMItem* item, const ClickGuards& guards);
    // What a kind's OpenEditor does first: a close asks the running editor
    // to finish, an open while editing does nothing. Whether the kind makes
    // its editor now.
    bool StartsEditor(bool open);
    // Whether item input is locked (the interaction manager's item lock).
    static bool InputLocked();

private:
    static void DisplayChanged(GameApp* app, void* self, void* user);
    // Whether the state-tracked piece is placed.
    static bool IsPiecePlaced(HOMItem* item);
    void ReleaseItemAnim();
    void TickItemAnim(float dt);
    void TickAutomators(float dt);
    void TickEndEffects(float dt);
    // Deletes the round effect once it has finished.
    void DropFinishedRoundEffect();
    void DrawEndEffects(bool top, const math::Vec2& offset, float scale);
    // The skip's steps after the guard: hub, rules, the kind.
    void CompleteSteps();
    // The item's named action list of its row, run by the room.
    void RunItemList(HOMItem* item, const std::string& listName);

    bool displaySubscribed_ = false;
};

} // namespace hom
