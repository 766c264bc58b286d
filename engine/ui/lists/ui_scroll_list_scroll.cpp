// The scroll list's scrolling: the queued moves of the scroll position,
// following and driving the scroll bars, step buttons and touch scroll,
// scrolling by itself, the wheel, and selection by presses and releases.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/keyboard.h"
#include "engine/math/fit_count.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/lists/ui_touch_scroll.h"
#include "engine/ui/widgets/ui_slider.h"
#include "engine/util/log.h"
#include "engine/util/profiler.h"
#include "platform/win32/virtual_keys.h"

namespace ui {

namespace {

// Doubles as the comparison tolerance for positions and as the speed RunActions gives an axis with
// no range.
constexpr float kEps = math::kEpsilon;
// ResolveControls compares these kinds with GetKind(); a named widget of another kind leaves its
// control null.
constexpr int32_t kSliderKind = 3;
constexpr int32_t kVerSliderKind = 4;
constexpr int32_t kTouchScrollKind = 23;

float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

// Into 0..1 round the ends: above 1 loses its whole part, below 0 gains
// the next whole number.
float Wrap01(float value)
{
    // 1.25 becomes 0.25 and -0.25 becomes 0.75. Exactly 1 stays 1, so the far end of the range is
    // not turned into its start.
    return value > 1.0f || value < 0.0f ? value - std::floor(value) : value;
}

float Sign(bool positive)
{
    return positive ? 1.0f : -1.0f;
}

} // namespace

// Controls are looked up even while the list is hidden, but layout, movement and binding wait
// until it is visible. The base Tick runs either way.
bool UIScrollList::Tick(float dt)
{
    util::ProfileSample sample("UIScrollList_Tick");
    // A new sample widget changes the cell size and marks counts and slots as due, so this has to
    // come before the layout is prepared.
    if (controlsDue_)
        ResolveControls();
    if (IsVisible()) {
        PrepareLayout();
        const bool moved = MovePosition(dt);
        if (bindDue_ || moved)
            Bind();
    }
    return UIWidget::Tick(dt);
}

// --- Moving the scroll position -------------------------------------------------------------

bool UIScrollList::MovePosition(float dt)
{
    const math::Vec2 before = position_;
    // Read before RunActions, which erases a finished action and with it the flag that Autoscroll
    // needs.
    const bool automaticMove = !actions_.empty() && actions_.front()->automatic;
    position_ = math::Vec2(Clamp01(position_.x), Clamp01(position_.y));
    // The controls are followed only while no move is queued. They learn the new position when a
    // move ends, so during a move their old values would pull the list back.
    if (actions_.empty())
        FollowControls();
    else
        RunActions(dt);
    if (autoscrollTime_ > 0.0f)
        Autoscroll(dt, before, automaticMove);
    // With a touch scroll and no wrapping, the position may stay outside 0..1 for now, which lets
    // the rubber band show past the ends.
    if (!Touch())
        position_ = math::Vec2(Clamp01(position_.x), Clamp01(position_.y));
    else if (HasFlag(kCyclic))
        position_ = math::Vec2(Wrap01(position_.x), Wrap01(position_.y));
    UpdateControlStates();
    return position_.x != before.x || position_.y != before.y;
}

// Null when the control is absent or is no slider; callers test for it.
UISliderBase* UIScrollList::Bar(int32_t number) const
{
    return dynamic_cast<UISliderBase*>(controls_[number]);
}

UITouchScroll* UIScrollList::Touch() const
{
    return dynamic_cast<UITouchScroll*>(controls_[kTouchScroll]);
}

// Bars are read first and the touch scroll second. Both are compared with position_, so a control
// that has not moved changes nothing.
void UIScrollList::FollowControls()
{
    bool barMoved = false;
    auto follow = [&](UISliderBase* bar, float& at, float range, float step) {
        if (!bar || std::fabs(bar->value - at) <= kEps)
            return;
        // FitCount gives a number of cells, turned back into a fraction: with a range of 300 and a
        // step of 100, one cell becomes 0.33. The clamp covers a last cell that starts beyond the
        // range.
        float wanted = bar->value;
        if (!HasFlag(kSmoothScroll)) // on a whole cell
            wanted = range > 0.0f ? Clamp01(static_cast<float>(math::FitCount(range * wanted, step)) * step / range)
                                  : 0.0f;
        // Checked again because rounding to a cell may lead back to the present position, and then
        // the list must not count as moved.
        if (std::fabs(wanted - at) > kEps) {
            at = wanted;
            barMoved = true;
        }
    };
    if (HasFlag(kCanScrollVert))
        follow(Bar(kVertScrollBar), position_.y, range_.y, cellSize_.y + spacing_.y);
    if (HasFlag(kCanScrollHorz))
        follow(Bar(kHorzScrollBar), position_.x, range_.x, cellSize_.x + spacing_.x);
    UITouchScroll* touch = Touch();
    if (!touch)
        return;
    // The touch scroll must take the bar's position before it is read below, or its older position
    // would undo the bar's move at once.
    if (barMoved)
        touch->SetFraction(position_);
    const math::Vec2 dragged = touch->ToFraction(touch->scrollPos);
    // The bar gets the dragged position too, otherwise the next tick would see the bar differ and
    // drag the list back to it.
    auto take = [](UISliderBase* bar, float& at, float wanted) {
        if (std::fabs(wanted - at) <= kEps)
            return;
        at = wanted;
        if (bar)
            bar->SetValue(wanted);
    };
    if (HasFlag(kCanScrollHorz))
        take(Bar(kHorzScrollBar), position_.x, dragged.x);
    if (HasFlag(kCanScrollVert))
        take(Bar(kVertScrollBar), position_.y, dragged.y);
}

// Runs the queue from the front. Immediate moves are finished one after another in the same call,
// while a smooth move takes as many ticks as it needs and ends the call.
void UIScrollList::RunActions(float dt)
{
    // A move over the whole range takes 1 / scrollSpeed seconds, however
    // long the range.
    const math::Vec2 speed(range_.x > 0.0f ? scrollSpeed : kEps, range_.y > 0.0f ? scrollSpeed : kEps);
    const bool cyclic = HasFlag(kCyclic);
    while (!actions_.empty()) {
        UIScrollAction& action = *actions_.front();
        // The target of a step is worked out when its turn comes, not when it is queued, so a
        // second step counts from where the first one ended.
        if (!action.started) {
            if (slots_.empty())
                return; // waits for slots
            StartAction(action);
        }
        auto stepAxis = [&](float& at, float target, float direction, float axisSpeed) {
            if (action.immediate) {
                at = target;
                return true;
            }
            // With scrollSpeed 2 and a tick of 0.1 s the step is 0.2 of the range.
            const float step = axisSpeed * dt;
            // Distance still to go along the chosen direction; it is negative once the target is
            // passed. Wrapping makes it work over the end: from 0.9 forward to 0.1 it is -0.8,
            // which becomes 0.2.
            float remaining = direction * (target - at);
            if (cyclic)
                remaining = Wrap01(remaining);
            if (remaining <= step) { // passed, or within one step
                at = target;
                return true;
            }
            at += direction * step;
            if (cyclic)
                at = Wrap01(at);
            return false;
        };
        const bool doneX = stepAxis(position_.x, action.targetPos.x, action.direction.x, speed.x);
        const bool doneY = stepAxis(position_.y, action.targetPos.y, action.direction.y, speed.y);
        // Both axes have to arrive. One that arrives early has nothing remaining and stays on its
        // target.
        if (!doneX || !doneY)
            return;
        // Copied because the erase below destroys the action that the reference points to.
        const bool immediate = action.immediate;
        actions_.erase(actions_.begin());
        // Bars and touch scroll must agree with the list before FollowControls reads them again.
        PushPosition();
        if (!immediate)
            return;
    }
}

// Fills in targetPos, the goal as a fraction of the range, and a direction of 1 or -1 for each
// axis. An action with both steps zero is a move to targetOffset.
void UIScrollList::StartAction(UIScrollAction& action)
{
    action.started = true;
    const math::Vec2 current = ScrollOffset();
    const bool cyclic = HasFlag(kCyclic);
    if (action.stepColumns != 0 || action.stepRows != 0) {
        const Cell first = FirstVisibleCell();
        const auto rows = static_cast<int32_t>(rows_);
        const auto columns = static_cast<int32_t>(columns_);
        Cell target{first.row + action.stepRows, first.column + action.stepColumns};
        // Noted before wrapping or clamping, which hide that the step went beyond the last cell.
        const bool pastColumns = target.column > columns - 1;
        const bool pastRows = target.row > rows - 1;
        if (cyclic) {
            // The second remainder handles negative rows: with 5 rows, -1 gives -1, then 4. The
            // test avoids a division by zero.
            if (rows > 0)
                target.row = (target.row % rows + rows) % rows;
            if (columns > 0)
                target.column = (target.column % columns + columns) % columns;
        } else {
            // The inner max keeps the bounds in order when there are no rows; std::clamp requires
            // that.
            target.row = std::clamp(target.row, 0, std::max(rows - 1, 0));
            target.column = std::clamp(target.column, 0, std::max(columns - 1, 0));
        }
        action.targetOffset = CellOffset(target);
        // A forward step beyond the last cell ends at the very end of the range, not at the last
        // cell's own offset.
        if (!cyclic && action.stepColumns > 0 && pastColumns)
            action.targetOffset.x = range_.x;
        if (!cyclic && action.stepRows > 0 && pastRows)
            action.targetOffset.y = range_.y;
        // A stepped axis follows the sign of its step, so a cyclic list goes forward from the last
        // cell to the first instead of running all the way back.
        action.direction =
            math::Vec2(action.stepColumns != 0 ? Sign(action.stepColumns > 0) : Sign(action.targetOffset.x > current.x),
                       action.stepRows != 0 ? Sign(action.stepRows > 0) : Sign(action.targetOffset.y > current.y));
    } else {
        // A place move: toward the target unless a way was chosen already.
        if (action.direction.x == 0.0f)
            action.direction.x = range_.x > 0.0f ? Sign(action.targetOffset.x > current.x) : 1.0f;
        if (action.direction.y == 0.0f)
            action.direction.y = range_.y > 0.0f ? Sign(action.targetOffset.y > current.y) : 1.0f;
    }
    // An axis without range keeps its present position as its target and is finished at once.
    // Offsets beyond the range end at 1: 400 in a range of 300 gives 1, not 1.33.
    action.targetPos = math::Vec2(range_.x > 0.0f ? Clamp01(action.targetOffset.x / range_.x) : position_.x,
                                  range_.y > 0.0f ? Clamp01(action.targetOffset.y / range_.y) : position_.y);
}

void UIScrollList::Autoscroll(float dt, const math::Vec2& before, bool automaticMove)
{
    const bool moved = position_.x != before.x || position_.y != before.y;
    // Any movement that is not the list's own automatic step starts the wait again. The timer runs
    // on while the list stands still or moves by itself.
    if (!moved || automaticMove)
        autoscroll_.Tick(dt);
    else
        autoscroll_.Start(autoscrollTime_);
    // An expired timer still waits for a tick without movement, so automatic steps do not pile up
    // in the queue.
    if (!autoscroll_.IsExpired() || moved)
        return;
    autoscroll_.Start(autoscrollTime_);
    // A list that scrolls both ways moves by rows only. The step is queued here and run by the
    // next tick.
    if (HasFlag(kCanScrollVert))
        QueueStep(0, 1, true);
    else if (HasFlag(kCanScrollHorz))
        QueueStep(1, 0, true);
}

void UIScrollList::UpdateControlStates()
{
    // Hiding takes precedence when both flags are set; with neither flag the control is left as it
    // is.
    auto apply = [this](UIWidget* control, bool useful) {
        if (!control)
            return;
        if (HasFlag(kHideControls))
            control->SetVisible(useful);
        else if (HasFlag(kDisableControls))
            control->SetActive(useful);
    };
    const bool acrossX = range_.x > kEps;
    const bool acrossY = range_.y > kEps;
    apply(controls_[kHorzScrollBar], acrossX);
    apply(controls_[kVertScrollBar], acrossY);
    // A step button is useful only while there is room in its direction: at position 0 the
    // previous button goes off, at 1 the next button.
    apply(controls_[kHorzPrevBtn], acrossX && position_.x > kEps);
    apply(controls_[kHorzNextBtn], acrossX && position_.x < 1.0f - kEps);
    apply(controls_[kVertPrevBtn], acrossY && position_.y > kEps);
    apply(controls_[kVertNextBtn], acrossY && position_.y < 1.0f - kEps);
}

void UIScrollList::PushPosition()
{
    if (UISliderBase* bar = Bar(kHorzScrollBar))
        bar->SetValue(position_.x);
    if (UISliderBase* bar = Bar(kVertScrollBar))
        bar->SetValue(position_.y);
    // This also ends a drag or fling in progress, because SetFraction makes the touch scroll idle.
    if (UITouchScroll* touch = Touch())
        touch->SetFraction(position_);
}

// --- Queued moves --------------------------------------------------------------------------

void UIScrollList::QueueStep(int32_t columns, int32_t rows, bool automatic)
{
    // Only the step is stored; StartAction finds the target cell and direction later. Without
    // smooth scrolling the step becomes a jump.
    auto action = std::make_unique<UIScrollAction>();
    action->stepColumns = columns;
    action->stepRows = rows;
    action->immediate = !HasFlag(kSmoothScroll);
    action->automatic = automatic;
    actions_.push_back(std::move(action));
}

// The offset is in the units of range_. A zero in direction leaves the way along that axis for
// StartAction to choose.
void UIScrollList::QueuePlace(const math::Vec2& offset, const math::Vec2& direction, bool immediate)
{
    auto action = std::make_unique<UIScrollAction>();
    action->targetOffset = offset;
    action->direction = direction;
    action->immediate = immediate;
    actions_.push_back(std::move(action));
}

void UIScrollList::ScrollNextRow()
{
    QueueStep(0, 1, false);
}

void UIScrollList::ScrollPrevRow()
{
    QueueStep(0, -1, false);
}

void UIScrollList::ScrollNextColumn()
{
    QueueStep(1, 0, false);
}

void UIScrollList::ScrollPrevColumn()
{
    QueueStep(-1, 0, false);
}

void UIScrollList::SetVertPosition(float at, bool immediately)
{
    auto action = std::make_unique<UIScrollAction>();
    // Marked as started because targetPos is already a fraction; StartAction would overwrite it
    // from targetOffset.
    action->started = true;
    action->immediate = immediately || !HasFlag(kSmoothScroll);
    action->targetPos = math::Vec2(0.0f, Clamp01(at));
    // The x axis is sent to 0, which -1 reaches from any position in 0..1. The vertical way is
    // judged from the position at the time of the call.
    action->direction = math::Vec2(-1.0f, Sign(action->targetPos.y >= position_.y));
    actions_.push_back(std::move(action));
}

void UIScrollList::SetHorzPosition(float at, bool immediately)
{
    auto action = std::make_unique<UIScrollAction>();
    action->started = true;
    action->immediate = immediately || !HasFlag(kSmoothScroll);
    action->targetPos = math::Vec2(Clamp01(at), 0.0f);
    // The mirror of SetVertPosition: here y is the axis sent to 0.
    action->direction = math::Vec2(Sign(action->targetPos.x >= position_.x), -1.0f);
    actions_.push_back(std::move(action));
}

void UIScrollList::ScrollTo(int32_t index, bool immediately)
{
    PrepareLayout();
    // An index outside the list is ignored. The tests for zero rows and columns also protect the
    // remainders in `bring`.
    if (index < 0 || index >= ItemCount() || rows_ == 0 || columns_ == 0)
        return;
    const Cell cell = CellOf(index);
    const Cell first = FirstVisibleCell();
    const bool cyclic = HasFlag(kCyclic);
    math::Vec2 direction;
    // The first cell on an axis that brings `at` into view, and for cyclic
    // lists the shorter way there.
    auto bring = [cyclic](int32_t at, int32_t firstAt, int32_t visible, bool scrolls, int32_t count, float& way) {
        // How many cells after the first count as in view. A scrolling axis counts one fewer: 6
        // visible cells give a span of 4, so first to first + 4 need no move.
        const int32_t span = std::max(visible - (scrolls ? 2 : 1), 0);
        if (cyclic) {
            firstAt = (firstAt % count + count) % count;
            const int32_t ahead = ((at - firstAt) % count + count) % count;
            if (ahead <= span)
                return firstAt;
            // With 10 rows, a span of 2 and first row 8, row 3 is 5 ahead: 3 steps forward or 5
            // back. Forward wins, and the first row becomes 11, wrapped to 1, which shows row 3
            // last.
            const int32_t forward = ahead - span;
            const int32_t backward = count - ahead;
            way = Sign(forward < backward);
            const int32_t moved = forward < backward ? firstAt + forward : firstAt - backward;
            return (moved % count + count) % count;
        }
        if (at >= firstAt && at <= firstAt + span)
            return firstAt;
        // A cell before the view becomes the first one, a cell after it the last: with a span of
        // 4, cell 9 makes cell 5 the first.
        return at < firstAt ? at : at - span;
    };
    // Each call also writes its own part of `direction`, but only when a cyclic list has to move.
    const Cell target{bring(cell.row, first.row, static_cast<int32_t>(visibleRows_), HasFlag(kCanScrollVert),
                            static_cast<int32_t>(rows_), direction.y),
                      bring(cell.column, first.column, static_cast<int32_t>(visibleColumns_), HasFlag(kCanScrollHorz),
                            static_cast<int32_t>(columns_), direction.x)};
    // Replaces whatever was queued or under way, so the list heads for the latest target from
    // where it is now.
    actions_.clear();
    QueuePlace(CellOffset(target), direction, immediately || !HasFlag(kSmoothScroll));
}

void UIScrollList::ScrollToValue(const void* value, bool immediately)
{
    ScrollTo(IndexOfValue(value), immediately);
}

// The touch scroll calls this when a fling has slowed down enough. It does nothing without an item
// in the first slot.
void UIScrollList::SnapToNearest(const math::Vec2& velocity)
{
    if (slots_.empty() || !slots_.front()->item)
        return;
    const int32_t index = IndexOfValue(slots_.front()->item->value);
    Cell cell = CellOf(index);
    // Positive velocity asks for the cell after the first slot's; otherwise the first slot's own
    // cell is the goal.
    if (velocity.x > 0.0f)
        ++cell.column;
    if (velocity.y > 0.0f)
        ++cell.row;
    const int32_t target = BoundedCellIndex(cell.row, cell.column);
    // Falls back to the first slot's item when the cell beyond it holds none.
    ScrollTo(target >= 0 && target < ItemCount() ? target : index, false);
}

// --- Controls ---------------------------------------------------------------------------

void UIScrollList::ResolveControls()
{
    controlsDue_ = false;
    UIWidget* root = GetRoot();
    auto find = [&](int32_t number) -> UIWidget* {
        return controlNames_[number].empty() ? nullptr : root->FindChild(controlNames_[number]);
    };
    UIWidget* sample = find(kSample);
    // The sample is cloned with its whole tree, so one containing this list would clone the list
    // as well.
    if (sample && (sample == this || sample->IsAncestorOf(this))) {
        LOG_MSG(util::MSG_WARNING, "ui_scroll_list")
            << "Scroll list " << GetName() << " cannot take itself or a widget around it as its sample!";
        sample = nullptr;
    }
    // An unchanged sample that has already been cloned is left alone, which saves measuring and
    // building the slots again.
    if (sample != controls_[kSample] || (sample && !measuring_)) {
        controls_[kSample] = sample;
        measuring_.reset(sample ? sample->CloneTree() : nullptr);
        cellSize_ = sample ? sample->GetSize() : math::Vec2();
        countsDue_ = slotsDue_ = true;
    }
    auto attachBar = [&](int32_t number, int32_t barKind) {
        UIWidget* bar = find(number);
        controls_[number] = bar && bar->GetKind() == barKind ? bar : nullptr;
    };
    if (HasFlag(kCanScrollHorz))
        attachBar(kHorzScrollBar, kSliderKind);
    if (HasFlag(kCanScrollVert))
        attachBar(kVertScrollBar, kVerSliderKind);
    // Relies on the four button numbers following one another from kHorzNextBtn to kVertPrevBtn.
    for (int32_t number = kHorzNextBtn; number <= kVertPrevBtn; ++number)
        AttachButton(number, find(number));
    // Fetched before the entry is overwritten, so that a replaced touch scroll can be let go
    // below.
    UITouchScroll* old = Touch();
    UIWidget* touch = find(kTouchScroll);
    controls_[kTouchScroll] = touch && touch->GetKind() == kTouchScrollKind ? touch : nullptr;
    // Cleared only if it still points here; another list may have taken that touch scroll
    // meanwhile.
    if (old && old != Touch() && old->content == this)
        old->content = nullptr;
    if (Touch())
        Touch()->content = this;
}

void UIScrollList::AttachButton(int32_t number, UIWidget* button)
{
    UIWidget* old = controls_[number];
    // The old button loses its callback only if that is still this list's, so a callback set by
    // someone else survives.
    if (old && old != button && old->codeCallbacks[kEventLmbClick].object == this)
        old->SetEventCallback(kEventLmbClick, nullptr, nullptr);
    controls_[number] = button;
    if (button)
        button->SetEventCallback(kEventLmbClick, this, &OnStepButton);
}

void UIScrollList::OnStepButton(void* list, int32_t /*event*/, UIWidget* button)
{
    // `list` is the object handed to SetEventCallback. The button is told by its pointer, and one
    // that is no longer attached does nothing.
    auto* self = static_cast<UIScrollList*>(list);
    if (button == self->controls_[kHorzNextBtn])
        self->ScrollNextColumn();
    else if (button == self->controls_[kHorzPrevBtn])
        self->ScrollPrevColumn();
    else if (button == self->controls_[kVertNextBtn])
        self->ScrollNextRow();
    else if (button == self->controls_[kVertPrevBtn])
        self->ScrollPrevRow();
}

// --- Input and selection -------------------------------------------------------------------

UIScrollSlot* UIScrollList::SlotAt(const math::Vec2& point)
{
    // Where widgets overlap, the first in slot order wins.
    for (auto& slot : slots_)
        if (slot->visible && slot->widget->IsVisible() && slot->widget->ContainsPoint(point))
            return slot.get();
    return nullptr;
}

bool UIScrollList::OnPress(const math::Vec2& pos, int32_t button)
{
    const bool taken = UIWidget::OnPress(pos, button);
    if (!IsActive() || !IsVisible() || !ContainsPoint(pos))
        return taken;
    // Kept until the release, which must end on the same slot to select. It is null for a press
    // between cells.
    pressedSlot_ = SlotAt(pos);
    pressed_ = true;
    hovered_ = pressedSlot_ ? pressedSlot_->item : nullptr;
    pressPoint_ = pos;
    // Only the callback runs here; selected_ is left unchanged.
    if (HasFlag(kSelectOnMouseDown))
        CallItem(kSelect, hovered_);
    return taken;
}

bool UIScrollList::OnMouseMove(const math::Vec2& oldPos, const math::Vec2& newPos)
{
    const bool taken = UIWidget::OnMouseMove(oldPos, newPos);
    if (!IsActive() || !IsVisible())
        return taken;
    // Moving onto another item ends the press, so leaving the list afterwards no longer reports a
    // cancelled press.
    if (const UIScrollSlot* slot = SlotAt(newPos); slot && slot->item != hovered_) {
        pressed_ = false;
        if (HasFlag(kSelectOnMouseDown))
            CallItem(kDeselect, hovered_);
        hovered_ = slot->item;
    }
    if (pressed_ && !ContainsPoint(newPos)) {
        CallItem(kPressCancelled, hovered_);
        // The touch scroll is stopped only when someone has set the cancel callback; otherwise the
        // drag goes on into its fling.
        if (callbacks_[kPressCancelled].function && Touch())
            Touch()->Stop();
        pressed_ = false;
    }
    return taken;
}

bool UIScrollList::OnRelease(const math::Vec2& pos, int32_t button)
{
    const bool inside = ContainsPoint(pos);
    // The base class hears of the release only inside the list, but the press state below is
    // cleared in either case.
    const bool taken = inside && UIWidget::OnRelease(pos, button);
    pressed_ = false;
    UIScrollSlot* pressedSlot = std::exchange(pressedSlot_, nullptr);
    // In this mode the selection lasts only as long as the press. A slot that has lost its item
    // has nothing to deselect and asks for a new bind instead.
    if (HasFlag(kSelectOnMouseDown) && pressedSlot) {
        if (pressedSlot->item)
            CallItem(kDeselect, pressedSlot->item);
        else
            bindDue_ = true;
        return taken;
    }
    // A tap has to begin and end on the same filled slot.
    if (!inside || !pressedSlot || !pressedSlot->item || SlotAt(pos) != pressedSlot)
        return taken;
    // A drag of the touch scroll is no tap.
    const math::Vec2 moved = pos - pressPoint_;
    if (!Touch() || moved.x * moved.x + moved.y * moved.y <= kTapDistanceSquared)
        Select(pressedSlot->item);
    return taken;
}

bool UIScrollList::OnWheel(int32_t delta, const math::Vec2& pos)
{
    const bool taken = UIWidget::OnWheel(delta, pos);
    if (delta == 0 || !IsShown() || !HasFlag(kUseMouseWheel))
        return taken;
    // Sideways when the list scrolls only that way, or when it scrolls both ways and Ctrl is down.
    const bool sideways = HasFlag(kCanScrollHorz) &&
                          (!HasFlag(kCanScrollVert) || input::Keyboard::Instance().IsKeyDown(platform::VK_CONTROL));
    // Up the wheel goes back.
    const int32_t cells = delta > 0 ? -wheelStep : wheelStep;
    // Quick turns of the wheel do not add up: each drops the pending moves and steps from the cell
    // that is first by then. Only the sign of delta counts, not its size.
    actions_.clear();
    QueueStep(sideways ? cells : 0, sideways ? 0 : cells, false);
    return taken;
}

void UIScrollList::Select(UIScrollItem* item)
{
    // The old item is told first, while selected_ still points to it. Selecting the same item
    // again calls kSelect once more without a kDeselect.
    if (selected_ && selected_ != item)
        CallItem(kDeselect, selected_);
    selected_ = item;
    CallItem(kSelect, item);
}

void UIScrollList::SelectItem(int32_t index)
{
    // An index outside the list leaves the selection as it is.
    if (index >= 0 && index < ItemCount())
        Select(items_[static_cast<size_t>(index)].get());
}

void UIScrollList::SelectValue(const void* value)
{
    SelectItem(IndexOfValue(value));
}

} // namespace ui
