/*
 * Turns requests for states into what the item shows and does. Clicks, signals, timers, keywords
 * and animation ends write a state name to pending; Tick takes it out and enters the row through
 * SetState and EnterState, which set the image, the timer, the children and the targets of the
 * turn and the move. Tick then advances those two, and only when both are done does it run
 * onChangeTo and, from the next tick, poll the drag. A null current means that no state is
 * entered.
 */
#include "hom/items/hom_item_state.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/math/screen_metrics.h"
#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state_links.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/keyword_test.h"

namespace hom {

namespace {

// Children swing round the item's centre by pi / 180 per degree, not by the
// engine's math::kDegToRad (0.01745) that draws the item's own turn: their
// orbit runs about 0.02% ahead of it, as it always has.
constexpr float kChildTurnDegToRad = 0.0174532925f;

void ProgrammerAssert(int line, const char* what) { util::ProgrammerAssert("hom_item_state", line, what); }

// A parameter line whose unquoted values are names, not numbers.
std::string NamedValue(const std::string& line, const std::string& key)
{
    num::ParamSet params;
    params.ParseStrings(line, true);
    return params.GetString(key, "");
}

bool IsSuffix(const std::string& image) { return image.size() >= 2 && image[0] == '+'; }

// The point children turn about and are carried round: the pivot, else the centre.
math::Vec2 ReferencePoint(const HOMItem& item)
{
    math::Vec2 point;
    return item.GetPivot(point) ? point : item.GetCenter(true);
}

} // namespace

HOMItemState::HOMItemState(HOMItem* owner) : item(owner)
{
    moveTimer.remaining = -1.0f;
    timer.remaining = -1.0f;
    turner.Init(180.0f, 0.0f);
    SubscribeAnimationEnd();
}

HOMItemState::~HOMItemState()
{
    GetItemStateLinks().Release(*this);
    // The registry holds this object as a bare pointer, so the subscription has to go before the
    // memory does.
    DropAnimationEnd();
}

// --- Subscriptions ----------------------------------------------------------------------

void HOMItemState::SubscribeAnimationEnd()
{
    HOMItemRegistry::Get().Event(HOMItemRegistry::kAnimationSignal).Subscribe(this, &OnAnimationEnded, nullptr);
    animEndSubscribed = true;
}

void HOMItemState::DropAnimationEnd()
{
    HOMItemRegistry::Get().Event(HOMItemRegistry::kAnimationSignal).Unsubscribe(this);
    animEndSubscribed = false;
}

void HOMItemState::OnAnimationEnded(HOMItem* source, void* subscriber, void*)
{
    auto* self = static_cast<HOMItemState*>(subscriber);
    if (source != self->item)
        return;
    if (self->item->state != self) {
        ProgrammerAssert(__LINE__, "animation end for an item whose state machine is another");
        return;
    }
    // The row is kept aside because the action may enter another state or reset the machine; what
    // follows still belongs to the row whose animation ended.
    const ItemStateInfo* row = self->current;
    if (!row)
        return;
    self->item->RunAction(row->onAnimEnd);
    if (row->animationEnd.empty())
        return;
    // The animation can end before the move or turn does. The owed onChangeTo then runs here, and
    // clearing the flag first keeps Tick from running it a second time.
    if (self->transitionPending) {
        self->transitionPending = false;
        self->item->RunAction(row->onChangeTo);
    }
    self->pending = row->animationEnd;
}

// --- Entering states ------------------------------------------------------------------------

void HOMItemState::SetState(const std::string& name, bool now)
{
    if (name.empty())
        return;
    if (!now) {
        pending = name;
        return;
    }
    const ItemStateInfo* row = ItemStateData::Get().Find(name);
    if (!row) {
        LOG_MSG(util::MSG_BADDATA, "hom_item_state")
            << "Attempting to set invalid state " << name << " for item " << item->name << " !!";
        return;
    }
    EnterState(row);
}

void HOMItemState::EnterState(const ItemStateInfo* row)
{
    if (!row) {
        ProgrammerAssert(__LINE__, "entering no state");
        return;
    }
    // Asking for the row already entered changes nothing: its timer, image and move run on.
    if (row == current)
        return;
    ItemStateLinks& links = GetItemStateLinks();
    links.EndDrag(*this, false);
    previous = current;
    current = row;
    links.OnEntered(*this);

    if (!row->timerEvents.empty()) {
        const num::ParamSet params(row->timerEvents);
        timerLoop = params.Find("loop") != nullptr;
        timerPassive = params.Find("passive") != nullptr;
        ArmTimer();
    } else {
        timerLoop = timerPassive = false;
        timer.remaining = -1.0f;
    }
    ApplyImage();

    const float targetRotation =
        row->rotation == ItemStateInfo::kMissing ? item->rotation : static_cast<float>(row->rotation);
    turner.SetTarget(targetRotation);
    // A duration of 2 gives a turning speed of 180, so a quarter turn takes 0.5 while the move
    // takes the full 2. Without a duration the values set earlier stay in force.
    if (row->duration > 0.0f) {
        moveTimer.duration = row->duration;
        turner.speed = 360.0f / row->duration;
    }
    // One given offset is enough; the other then counts as 0. Offsets start from homePos, not from
    // where the item stands, so entering one state after another does not add them up.
    hasMoveTarget = row->offsetX != ItemStateInfo::kMissing || row->offsetY != ItemStateInfo::kMissing;
    if (hasMoveTarget) {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        const auto pixels = [](int32_t value) {
            return value == ItemStateInfo::kMissing ? 0.0f : static_cast<float>(value);
        };
        moveTarget = item->homePos + math::Vec2(pixels(row->offsetX) * screen.invWidth,
                                                pixels(row->offsetY) * screen.invHeight);
    }

    if (previous) {
        // With no way to go the timer is stopped, or an unfinished move of the earlier row would
        // run on.
        if (hasMoveTarget && (moveTarget.x != item->pos.x || moveTarget.y != item->pos.y)) {
            moveStart = item->pos;
            moveTimer.Restart();
        } else {
            moveTimer.remaining = -1.0f;
        }
        // Set even when nothing moves or turns, in which case the tick that enters the state also
        // runs its onChangeTo.
        transitionPending = true;
    } else {
        // A first state is put in place at once, and its onChangeTo does not run because no
        // transition is pending.
        moveTimer.remaining = -1.0f;
        turner.Snap(targetRotation);
        item->SetRotationUnsaved(targetRotation, false);
        if (hasMoveTarget)
            item->SetPosUnsaved(moveTarget, true);
        transitionPending = false;
    }
    AttachChildren(row->childList, true);
    item->RecordState();
    HOMItemRegistry::Get().Notify(HOMItemRegistry::kStateReady, item);
}

// The end of an animation is to count only for the new picture: the subscription is dropped before
// SetImage and comes back through imageEntry on a later tick, so an end raised in between does not
// move the new state on.
void HOMItemState::ApplyImage()
{
    const std::string& image = current->image;
    // Suffixes are added to the picture the item started with; the default
    // image is otherwise only set by the first image change, which would be
    // this state's own.
    if (item->defaultImage.empty() && (IsSuffix(image) || (previous && IsSuffix(previous->image))))
        item->defaultImage = item->image;
    if (!image.empty()) {
        DropAnimationEnd();
        imageEntry = true;
        // With the default lamp, +_on gives lamp_on, and a following +_off gives lamp_off rather
        // than lamp_on_off.
        item->SetImage(IsSuffix(image) ? item->defaultImage + image.substr(1) : image);
    } else if (previous && IsSuffix(previous->image) && !item->defaultImage.empty()) {
        DropAnimationEnd();
        imageEntry = true;
        item->SetImage(item->defaultImage);
    } else if (!animEndSubscribed) {
        SubscribeAnimationEnd();
    }
}

void HOMItemState::Reset()
{
    // A drag of the item ends first: its layer goes back and its pointer is free.
    ItemStateLinks& links = GetItemStateLinks();
    links.EndDrag(*this, false);
    links.Release(*this);
    if (current)
        DetachChildren(current->childList);
    DropAnimationEnd();
    current = previous = nullptr;
    pending.clear();
    moveTimer.remaining = -1.0f;
    hasMoveTarget = false;
    turner.Snap(turner.current);
    transitionPending = keywordRecheck = imageEntry = false;
    timer.remaining = -1.0f;
    timerLoop = timerPassive = false;
}

// --- Save text ---------------------------------------------------------------------------------

std::string HOMItemState::GetStateName() const { return current ? current->name : std::string(); }

std::string HOMItemState::GetSaveText() const
{
    std::string text = GetStateName();
    if (transitionPending && previous)
        text += "[" + previous->name + "]";
    return text;
}

void HOMItemState::Restore(const std::string& text)
{
    std::string stateName, previousName;
    const size_t open = text.find('[');
    if (open == std::string::npos) {
        stateName = text;
    } else {
        stateName = text.substr(0, open);
        const size_t close = text.find(']', open);
        // For open[closed] the brackets stand at 4 and 11, so 6 characters are taken from 5;
        // without the closing bracket the rest of the text is the name.
        previousName = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    }
    // This comes before the lookup, so a text with an unknown state leaves the machine with no
    // state at all.
    Reset();
    const ItemStateInfo* row = ItemStateData::Get().Find(stateName);
    if (!row) {
        LOG_MSG(util::MSG_BADDATA, "hom_item_state") << "Warning!! Could not restore item state " << text << " !!";
        return;
    }
    // Entering the saved state later counts as the move from the previous one.
    if (const ItemStateInfo* before = previousName.empty() ? nullptr : ItemStateData::Get().Find(previousName))
        current = before;
    // Without a known previous state current stays null, and the next tick puts the item in place
    // without a move.
    pending = row->name;
}

// --- Tick ----------------------------------------------------------------------------------------

void HOMItemState::Tick(float dt)
{
    const bool visible = item->IsVisible();
    // Tested before pending is taken, so a state chosen by a keyword is entered in this same tick.
    if (keywordRecheck) {
        keywordRecheck = false;
        TestKeywords();
    }
    bool entered = false;
    if (!pending.empty()) {
        // Taken out before the entry, so that a request made while entering stays for the next
        // tick.
        const std::string name = pending;
        pending.clear();
        SetState(name, true);
        entered = true;
    }
    if (!current)
        return;
    if (imageEntry && !entered && dt > 0.0f && visible) {
        SubscribeAnimationEnd();
        imageEntry = false;
    }
    const bool turned = TickTurn(dt);
    // TickMove stands first in the test so that it runs even when the item turned; the other way
    // round a turn would hold the move back.
    if (TickMove(dt) || turned)
        return;
    ItemStateLinks& links = GetItemStateLinks();
    if (!transitionPending) {
        links.TickDrag(*this, dt);
    } else {
        transitionPending = false;
        item->RunAction(current->onChangeTo);
        item->RecordState();
    }
    // An action of the drag may have reset the machine.
    if (!current)
        return;
    links.TickEffects(*this, dt);
    TickTimer(dt, visible);
}

void HOMItemState::TestKeywords()
{
    const KeywordTest* test = GetKeywordTest();
    if (!current || !test || !*test)
        return;
    for (const auto& [keyword, state] : current->keywordStates) {
        if ((*test)(keyword)) {
            SetState(state, false);
            return;
        }
    }
}

bool HOMItemState::TickTurn(float dt)
{
    if (turner.GetRemaining() <= 0.0f)
        return false;
    const float before = item->rotation;
    turner.Tick(dt);
    item->SetRotationUnsaved(turner.current, false);
    MoveChildren(item->rotation - before, false, current->linkRotation, current->linkRotatePos);
    // Also true on the step that reaches the target, so onChangeTo waits for the next tick.
    return true;
}

bool HOMItemState::TickMove(float dt)
{
    if (moveTimer.IsExpired())
        return false;
    moveTimer.Tick(dt);
    // The last step sets the target itself and so ends exactly there. Before that, a start of 0.2,
    // a target of 0.6 and a progress of 0.25 give 0.3.
    if (moveTimer.IsExpired())
        item->SetPosUnsaved(moveTarget, true);
    else
        item->SetPosUnsaved(moveStart + (moveTarget - moveStart) * moveTimer.GetProgress(), true);
    return true;
}

void HOMItemState::TickTimer(float dt, bool visible)
{
    // Time stands still, and what is left is kept, while the item is dragged or, unless the timer
    // is passive, hidden. An expired timer stays quiet until it is armed again.
    if (!(visible || timerPassive) || timer.IsExpired() || IsDragging())
        return;
    timer.Tick(dt);
    if (timer.IsExpired())
        FireTimer();
}

void HOMItemState::ArmTimer()
{
    const num::ParamSet params(current->timerEvents);
    const float time = params.GetFloat("time", 15.0f);
    const float random = params.GetFloat("random", -1.0f);
    const num::ParamSet::ParamSetData* entry = params.Find("random");
    // Time 5 alone gives 5; with random 8 the period lies between 5 and 8; with random as a bare
    // word, between nearly 0 and 5. A negative number for random leaves the fixed time.
    float period = time;
    if (random >= 0.0f && entry && entry->type == num::ParamSet::ParamSetData::kNumber)
        period = math::Random::Instance().RangeFloat(time, random);
    else if (entry && entry->type == num::ParamSet::ParamSetData::kFlag)
        period = math::Random::Instance().RangeFloat(0.00001f, time);
    timer.Start(period);
}

void HOMItemState::FireTimer()
{
    // A copy, because the actions may change the row or reset the machine before ToState is read.
    const std::string events = current->timerEvents;
    // Rearmed before the actions: a state they enter, or a reset, then has the last word on the
    // timer.
    if (timerLoop)
        ArmTimer();
    item->RunAction(NamedValue(events, "Actions"));
    const std::string next = NamedValue(events, "ToState");
    if (!next.empty())
        pending = next;
}

// --- Clicks and signals ---------------------------------------------------------------------------

void HOMItemState::OnClick(const math::Vec2&, bool left)
{
    if (!current)
        return;
    ItemStateLinks& links = GetItemStateLinks();
    // A click that ends a drag with success is used up. A refused one goes on and can still act as
    // a click on the item if the pointer is free.
    if (links.IsDragging(*this) && links.EndDrag(*this, true))
        return;
    if (links.PointerBusy(*this))
        return;
    if (left) {
        item->RunAction(current->onLeftClick);
        if (!current->leftClick.empty())
            pending = current->leftClick;
    } else if (!current->rightClick.empty()) {
        pending = current->rightClick;
    }
}

void HOMItemState::OnSignal(const std::string& signal)
{
    if (!item) {
        ProgrammerAssert(__LINE__, "signal to a state machine without an item");
        return;
    }
    if (!current)
        return;
    // Both answers are read before the action runs, as it may leave current on another row or
    // null.
    const std::string action = NamedValue(current->signalActions, signal);
    const std::string next = NamedValue(current->signalTransitions, signal);
    item->RunAction(action);
    if (!next.empty())
        pending = next;
}

// --- Rotation and children ---------------------------------------------------------------------------

void HOMItemState::SetRotation(float degrees)
{
    if (!current) {
        item->SetRotation(degrees, false);
        return;
    }
    // Brings the angle into the range from 0 to 360: 450 becomes 90, and -90 becomes 270 because
    // floor rounds down.
    const float wrapped = degrees - 360.0f * std::floor(degrees / 360.0f);
    const float before = item->rotation;
    item->SetRotation(wrapped, false);
    MoveChildren(wrapped - before, false, current->linkRotation, current->linkRotatePos);
}

void HOMItemState::AttachChildren(const std::vector<std::string>& names, bool detachPrevious)
{
    if (detachPrevious && previous)
        DetachChildren(previous->childList);
    if (!item->room)
        return;
    for (const std::string& childName : names) {
        if (HOMItem* child = FindItemByName(item->Site()->RoomItems(), util::Trim(childName)))
            item->AddChild(child);
    }
}

void HOMItemState::DetachChildren(const std::vector<std::string>& names)
{
    for (const std::string& childName : names)
        item->RemoveChildByName(util::Trim(childName));
}

void HOMItemState::MoveChildren(float delta, bool absolute, bool rotate, bool move)
{
    if (!rotate && !move)
        return;
    const std::vector<HOMItem*> children = item->children;
    const math::Vec2 centre = ReferencePoint(*item);
    for (HOMItem* child : children) {
        if (absolute) {
            if (rotate)
                child->SetRotation(delta, false);
            continue;
        }
        // A factor of 2 for a child turns it by 20 when the item turns by 10, and a negative one
        // turns it the other way. The orbit below uses the plain delta.
        float factor = 1.0f;
        if (current && !current->childRotation.empty())
            factor = num::ParamSet(current->childRotation).GetFloat(child->name, 1.0f);
        if (rotate)
            child->SetRotation(child->rotation + factor * delta, false);
        if (move) {
            // Taken after the child's own turn, which may have shifted its reference point. With
            // the centre at (2, 2) and the point at (3, 2), half a turn takes the arm from (1, 0)
            // to about (-1, 0), so the child shifts by about (-2, 0).
            const math::Vec2 from = ReferencePoint(*child);
            math::Vec2 arm = from - centre;
            math::RotateVector(arm, delta * kChildTurnDegToRad);
            child->SetPos(child->pos + (centre + arm - from), true);
        }
    }
}

// --- Drag and drawing ---------------------------------------------------------------------------------

bool HOMItemState::IsDragging() const { return GetItemStateLinks().IsDragging(*this); }

void HOMItemState::FinishWork() { GetItemStateLinks().CancelDrag(*this); }

void HOMItemState::RenderDebug(const math::Vec2& offset, float scale)
{
    GetItemStateLinks().RenderDebug(*this, offset, scale);
}

void HOMItemState::Render(const math::Vec2& offset, float scale) { GetItemStateLinks().Render(*this, offset, scale); }

// --- Queries ----------------------------------------------------------------------------------------------

bool HOMItemState::PassiveRow() const { return current->passiveState; }
bool HOMItemState::CanHint() const { return current && current->canHint; }
bool HOMItemState::IsHintDisabled() const { return current && current->disableHint; }
bool HOMItemState::IsCorrect() const { return current && current->isCorrect; }
bool HOMItemState::IsMinigameWrong() const { return current && current->minigameWrong; }
bool HOMItemState::IsCombinationDisabled() const { return current && current->disableCombination; }
bool HOMItemState::AllowsMinigameClick() const { return current && current->allowMinigameClick; }
bool HOMItemState::HasCorrectVolume() const { return current && current->correctVolume > 0; }
// Rows count volumes from 1, with 0 for none: 3 gives index 2, and 0 gives -1, the same as no
// state.
int32_t HOMItemState::GetCorrectVolumeIndex() const { return current ? current->correctVolume - 1 : -1; }

bool HOMItemState::HasClickBehaviour(bool left) const
{
    if (!current)
        return false;
    if (!left)
        return !current->rightClick.empty();
    return GetItemStateLinks().CanDrag(*current) || !current->onLeftClick.empty() || !current->leftClick.empty();
}

bool HOMItemState::IsInVolume(int32_t n) const
{
    ItemStateLinks& links = GetItemStateLinks();
    const bool minigameLayout = current && current->useMinigameLayout;
    if (!item->room || !links.HasLayout(*this, minigameLayout))
        return false;
    // n counts from 1 and the links from 0, so 1 asks for index 0, and 0 becomes -1, which stands
    // for any volume.
    return links.IsInVolume(*this, minigameLayout, n - 1, item->pos, item->pos + item->size);
}

HOMLayout* HOMItemState::GetLayout() const { return GetItemLayout(item, current && current->useMinigameLayout); }

int32_t HOMItemState::GetRotationDirection() const
{
    constexpr float kEpsilon = 0.00001f;
    // Totals within the epsilon of 0 count as no direction, so rounding left over from turns that
    // cancel out gives no sign.
    return drag.directionTotal > kEpsilon ? 1 : (drag.directionTotal < -kEpsilon ? -1 : 0);
}

HOMItem* HOMItemState::GetDraggedItem(bool requireMoved, const HOMRoom* room, int32_t pointer)
{
    ItemStateLinks& links = GetItemStateLinks();
    HOMItem* dragged = links.DraggedItem(pointer);
    if (!dragged || (room && dragged->room != room))
        return nullptr;
    const auto* state = dynamic_cast<const HOMItemState*>(dragged->state);
    if (!state) {
        ProgrammerAssert(__LINE__, "a dragged item without a state machine");
        return nullptr;
    }
    return !requireMoved || links.IsDragActive(*state) ? dragged : nullptr;
}

bool HOMItemState::IsDragActive(const HOMRoom* room, int32_t pointer)
{
    return GetDraggedItem(true, room, pointer) != nullptr;
}

bool HOMItemState::IsInCorrectVolume(bool fallback) const
{
    // The fallback covers the cases with nothing to test. The layout is checked here because
    // IsInVolume answers false for a missing one, which would look like a wrong place.
    if (!current || current->correctVolume <= 0 || !item->room ||
        !GetItemStateLinks().HasLayout(*this, current->useMinigameLayout))
        return fallback;
    return IsInVolume(current->correctVolume);
}

} // namespace hom
