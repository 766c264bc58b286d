#pragma once
// The optional state machine of a room item: its current row of the
// item-state table decides the item's image, offset and rotation, how it
// answers clicks, timers, signals, keyword changes and the end of its
// animation, which items hang on it, and what minigames and hints may ask
// of it. Changes requested by those events are entered at the start of
// the next tick, one per tick; entering a state from another plays a move
// and a turn of the row's Duration, after which its OnChangeTo runs. A row
// may also make the item draggable; the drag is the item-state drag's
// (ItemStateLinks), which keeps its settings and run here. The item makes
// the machine on first use, ticks and draws it, and deletes it. Main thread
// only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/angles.h"
#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "hom/items/item_state_drag.h"
#include "hom/items/hom_item_links.h"

namespace hom {

class HOMItem;
class HOMLayout;
class HOMRoom;
struct ItemStateInfo;

class HOMItemState : public ItemStateMachine {
public:
    explicit HOMItemState(HOMItem* owner);
    ~HOMItemState() override;
    HOMItemState(const HOMItemState&) = delete;
    HOMItemState& operator=(const HOMItemState&) = delete;

    // --- ItemStateMachine ---------------------------------------------------------
    // now false: entered at the next tick (the last request wins).
    void SetState(const std::string& name, bool now) override;
    std::string GetStateName() const override;
    // The name; while the move into it runs, "[" previous name "]" follows.
    std::string GetSaveText() const override;
    void Restore(const std::string& text) override;
    void RecheckKeywords() override { keywordRecheck = true; }
    bool IsPassive() const override { return !current || PassiveRow(); }
    bool CanHint() const override;
    bool IsHintDisabled() const override;
    bool IsClickable(int32_t mode) const override { return HasClickBehaviour(mode != 0); }
    void OnClick(const math::Vec2& point, bool left) override;
    void SetRotation(float degrees) override;
    bool IsDragging() const override;
    void FinishWork() override;
    void RenderDebug(const math::Vec2& offset, float scale) override;
    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float scale) override;

    // --- The machine ----------------------------------------------------------------
    void EnterState(const ItemStateInfo* row);
    void Reset();
    void AttachChildren(const std::vector<std::string>& names, bool detachPrevious);
    void DetachChildren(const std::vector<std::string>& names);
    // Turns (rotate) and carries round the item's reference point (move)
    // every child by delta degrees; absolute sets their rotation to delta.
    void MoveChildren(float delta, bool absolute, bool rotate, bool move);
    // A signal of the action scripts.
    void OnSignal(const std::string& signal) override;

    // --- Queries ----------------------------------------------------------------------
    bool IsCorrect() const;
    bool IsMinigameWrong() const;
    bool IsCombinationDisabled() const;
    bool AllowsMinigameClick() const;
    bool HasCorrectVolume() const;
    int32_t GetCorrectVolumeIndex() const;
    // left false asks about the right button.
    bool HasClickBehaviour(bool left) const;
    // n counts from 1.
    bool IsInVolume(int32_t n) const;
    bool IsInCorrectVolume(bool fallback) const;
    // The open minigame's layout when the row asks for it and there is one,
    // else the room's; null without a room.
    HOMLayout* GetLayout() const;
    // +1, -1 or 0 by the sign of the turns of the current drag.
    int32_t GetRotationDirection() const;
    void SetPointerIndex(int32_t index) { pointer = index; }
    // The item the pointer drags (of the room when one is given; only one
    // the drag has moved when asked); null for none.
    static HOMItem* GetDraggedItem(bool requireMoved, const HOMRoom* room, int32_t pointer);
    // Whether the pointer drags an item (of the room) whose drag has moved.
    static bool IsDragActive(const HOMRoom* room, int32_t pointer);

    HOMItem* item;
    const ItemStateInfo* current = nullptr;
    const ItemStateInfo* previous = nullptr;
    std::string pending;
    math::Vec2 moveStart{0.0f, 0.0f};
    math::Vec2 moveTarget{0.0f, 0.0f};
    bool hasMoveTarget = false;
    math::Counter moveTimer;
    math::Rotator turner;
    bool transitionPending = false;
    bool keywordRecheck = false;
    bool animEndSubscribed = false;
    bool imageEntry = false;
    math::Counter timer;
    bool timerLoop = false;
    bool timerPassive = false;
    // Which of the pointers drags the item.
    int32_t pointer = 0;
    StateDragSettings dragSettings;
    StateDragRun drag;

private:
    static void OnAnimationEnded(HOMItem* source, void* subscriber, void* user);
    bool PassiveRow() const;
    void SubscribeAnimationEnd();
    void DropAnimationEnd();
    void ApplyImage();
    void ArmTimer();
    void FireTimer();
    void TestKeywords();
    // Steps of Tick; true when the tick ends there.
    bool TickTurn(float dt);
    bool TickMove(float dt);
    void TickTimer(float dt, bool visible);
};

} // namespace hom
