/*
 * Carries a drag of an item from press to drop. OnEntered reads the row's settings and opens a
 * drag session; TickDrag polls that session and turns the phase it reports into a press, a start,
 * a movement or an end. OnDrag then moves or turns the item, and EndDrag closes the drag and runs
 * the drop actions. The dragged_ table decides who is dragging, while state.drag holds the
 * progress of one item's drag. Release clears that progress without running drop actions.
 */
#include "hom/drag/hom_item_state_drag.h"

#include <algorithm>
#include <vector>

#include "engine/app/window_handler.h"
#include "engine/dd/dd_man.h"
#include "engine/input/mouse.h"
#include "engine/math/angles.h"
#include "engine/num/param_set.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/util/log.h"
#include "engine/util/scoped_restore.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state.h"
#include "hom/items/kinds/item_effect_links.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_item_state";
constexpr uint32_t kPressFlags = HOMDragSessionSet::kOutWorldPointer;
constexpr uint32_t kClickFlags = HOMDragSessionSet::kOutWorldPointer | HOMDragSessionSet::kClickMode;
constexpr uint32_t kDropPointColour = 0xFFFF0000u;

bool InRange(int32_t pointer) { return pointer >= 0 && pointer < HOMDragSession::kPointerCount; }

bool Hovered(const HOMItem* item) { return item->room && item->room->IsHovered(item); }

} // namespace

HOMItemStateDrag& HOMItemStateDrag::Get()
{
    static HOMItemStateDrag drag;
    return drag;
}

void InstallItemStateDrag() { SetItemStateLinks(&HOMItemStateDrag::Get()); }

// --- The table of dragged items --------------------------------------------------------------

void HOMItemStateDrag::SetDragged(const HOMItemState& state, HOMItem* item)
{
    if (InRange(state.pointer))
        dragged_[state.pointer] = item;
}

HOMItem* HOMItemStateDrag::DraggedItem(int32_t pointer) { return InRange(pointer) ? dragged_[pointer] : nullptr; }

// The item test matters for an empty slot: a null state.item would otherwise equal the null in the
// table and count as dragged.
bool HOMItemStateDrag::IsDragging(const HOMItemState& state)
{
    return state.item && DraggedItem(state.pointer) == state.item;
}

bool HOMItemStateDrag::IsDragActive(const HOMItemState& state) { return IsDragging(state) && state.drag.moved; }

bool HOMItemStateDrag::PointerBusy(const HOMItemState& state) { return DraggedItem(state.pointer) != nullptr; }

// --- States and their sessions ------------------------------------------------------------------

bool HOMItemStateDrag::CanDrag(const ItemStateInfo& row) { return StateDragSettings::IsDraggable(row); }

void HOMItemStateDrag::OnEntered(HOMItemState& state)
{
    EndTracker(state);
    StateDragSettings& s = state.dragSettings;
    s = StateDragSettings::Read(*state.current);
    state.drag.detector.Configure(s.shakeCount, s.shakeTime, s.shakeMag, s.shakeMag2, s.shakeMag3);
    state.drag.savedLayer = state.item->layer;
    if (s.draggable)
        state.drag.tracker = HOMDragSessionSet::Get().BeginItemSession(state.item, 0);
}

void HOMItemStateDrag::EndTracker(HOMItemState& state)
{
    if (state.drag.tracker)
        HOMDragSessionSet::Get().EndSession(state.drag.tracker);
    state.drag.tracker = 0;
}

void HOMItemStateDrag::TickDrag(HOMItemState& state, float dt)
{
    StateDragRun& run = state.drag;
    const StateDragSettings& s = state.dragSettings;
    if (!s.draggable)
        return;
    HOMDragSessionSet& sessions = HOMDragSessionSet::Get();
    // A session ends with its room; the item stays draggable when the room
    // is shown again.
    if (!run.tracker)
        run.tracker = sessions.BeginItemSession(state.item, 0);
    if (!run.tracker)
        return;
    math::Vec2 pointer;
    const int32_t phase = sessions.UpdateSession(run.tracker, &pointer, nullptr, s.clickDrag ? kClickFlags : kPressFlags,
                                                 nullptr, nullptr, state.pointer);
    switch (phase) {
    case HOMDragSessionSet::kHolding:
        if (Hovered(state.item))
            Press(state);
        break;
    case HOMDragSessionSet::kDragStarted:
        // Press has to come before BeginDrag: it clears moved, which BeginDrag sets, and expires
        // the effect that BeginDrag starts again.
        if (s.clickDrag && Hovered(state.item))
            Press(state);
        BeginDrag(state, pointer);
        [[fallthrough]];
    case HOMDragSessionSet::kDragging:
        run.dragTime += dt;
        run.detector.Tick(dt);
        // The target is a top-left corner. An item at (0.40, 0.30) grabbed at (0.45, 0.35) has a
        // grabOffset of (-0.05, -0.05), so a pointer at (0.55, 0.35) asks for (0.50, 0.30) before
        // the carried offset is added.
        OnDrag(state, pointer + run.grabOffset + GetDragOffset(state));
        break;
    default:
        // This branch also runs on ticks without a drag; EndDrag and PutBackCursor then find
        // nothing to undo. A lost session clears the tracker so that the next tick opens another.
        if (phase == HOMDragSessionSet::kNoSession)
            run.tracker = 0;
        EndDrag(state, true);
        PutBackCursor(state);
        break;
    }
    // Recorded after the drag step, so GetDragPointerDelta measures from this tick on. A drop in
    // this tick has already emptied the slot and leaves the old value.
    if (state.current && IsDragging(state))
        run.pointer = input::Mouse::Instance().GetCursorPos(state.pointer);
}

// Claims the pointer and notes where CancelDrag has to return the item. It clears currentPath but
// not lastPath, so a path drag resumes on the path it was last on.
void HOMItemStateDrag::Press(HOMItemState& state)
{
    HOMItem* item = state.item;
    SetDragged(state, item);
    item->SetGlowing(true, true, false, std::string());
    state.drag.dragStart = item->pos;
    state.drag.moved = false;
    ExpireEffect(state);
    state.drag.currentPath = nullptr;
}

void HOMItemStateDrag::BeginDrag(HOMItemState& state, const math::Vec2& pointer)
{
    HOMItem* item = state.item;
    StateDragRun& run = state.drag;
    const StateDragSettings& s = state.dragSettings;
    // The layer changes first because StartEffect creates the effect on the item's layer.
    Raise(state);
    run.dragTime = 0.0f;
    run.moved = true;
    StartEffect(state);
    run.grabOffset = item->pos - pointer;
    if (s.turnDrag) {
        run.directionTotal = run.turnedTotal = 0.0f;
        run.fullTurns = 0;
        // The offset keeps the item from jumping round to the pointer: an item at 30 degrees
        // grabbed at a pointer angle of 90 gets -60, and a pointer at 100 then asks for 40.
        run.rotationOffset = item->rotation - math::ScreenAngleBetweenPoints(item->GetCenter(true), pointer);
    }
    if (s.shake) {
        const math::Vec2 from = item->pos;
        run.detector.Reset(&from);
    }
    if (!s.cursor.empty()) {
        run.savedCursor = item->cursor;
        run.cursorSaved = true;
        item->SetCursor(s.cursor);
    }
    HOMItemRegistry::Get().Notify(HOMItemRegistry::kDragged, item);
}

void HOMItemStateDrag::PutBackCursor(HOMItemState& state)
{
    if (!state.drag.cursorSaved)
        return;
    state.drag.cursorSaved = false;
    state.item->SetCursor(state.drag.savedCursor);
}

// At 0.075 seconds, half of kOffsetRampSeconds, the item has half the carrier's offset, and from
// 0.15 seconds on all of it. Without the ramp it would jump by the whole offset at the start.
math::Vec2 HOMItemStateDrag::GetDragOffset(const HOMItemState& state) const
{
    const float t = state.drag.dragTime;
    if (t <= 0.0f || !HOMDragItem::Exists())
        return {0.0f, 0.0f};
    const math::Vec2 offset = HOMDragItem::Get().GetDragOffset();
    return t < kOffsetRampSeconds ? offset * (t / kOffsetRampSeconds) : offset;
}

math::Vec2 HOMItemStateDrag::GetDragPointerDelta(const HOMItemState& state) const
{
    const WindowHandler* window = WindowHandler::Get();
    if (!state.item || !InRange(state.pointer) || dragged_[state.pointer] != state.item || !window || !window->fullscreen)
        return {0.0f, 0.0f};
    return input::Mouse::Instance().GetCursorPos(state.pointer) - state.drag.pointer;
}

// --- The drop ---------------------------------------------------------------------------------------

bool HOMItemStateDrag::EndDrag(HOMItemState& state, bool accepted)
{
    StateDragRun& run = state.drag;
    const StateDragSettings& s = state.dragSettings;
    HOMItem* item = state.item;
    if (s.pathSnap && run.moved && run.currentPath)
        SnapToPath(state);
    run.currentPath = nullptr;
    if (!IsDragging(state))
        return false;
    run.detector.Reset();
    item->SetGlowing(false, false, false, std::string());
    // The slot is emptied before the notification and the drop actions, so a call to EndDrag from
    // within them returns early instead of ending the same drag twice.
    SetDragged(state, nullptr);
    if (!run.moved)
        return false;
    // With turnSnap the item turned freely during the drag and takes its step only here; otherwise
    // Turn has already stepped it.
    if (s.turnDrag && s.turnSnap && s.steps > 1) {
        const float snapped = s.Step(item->rotation);
        if (snapped != item->rotation && !s.stepSound.empty())
            PlaySound(s.stepSound);
        SetTurn(state, snapped);
    }
    Lower(state);
    run.moved = false;
    ExpireEffect(state);
    HOMItemRegistry::Get().Notify(HOMItemRegistry::kDragEnded, item);
    if (accepted)
        RunDropActions(state);
    return true;
}

void HOMItemStateDrag::RunDropActions(HOMItemState& state)
{
    HOMItem* item = state.item;
    // The row is fetched once, so a first action that changes state.current does not change whose
    // volume actions run after it.
    const ItemStateInfo* row = state.current;
    if (!row)
        return;
    item->RunAction(row->onDragDone);
    HOMLayout* layout = state.GetLayout();
    if (!row->onDragToVolumeDone.empty() && layout) {
        const math::Vec2 half = item->GetRotatedExtent() * 0.5f;
        const math::Vec2 centre = item->GetCenter(true);
        std::vector<VolumeInfo*> touched;
        layout->GetVolumesTouchingBox(centre - half, centre + half, touched, -1, false);
        num::ParamSet actions;
        actions.ParseStrings(row->onDragToVolumeDone, true);
        std::vector<int32_t> types;
        for (const VolumeInfo* volume : touched) {
            // Actions belong to volume types, not to single volumes: touched types 2, 5 and 2 run
            // the action of 2 once and that of 5 once. A type without an entry yields an empty
            // action.
            if (std::find(types.begin(), types.end(), volume->Type) != types.end())
                continue;
            types.push_back(volume->Type);
            item->RunAction(actions.GetString(std::to_string(volume->Type), ""));
        }
    }
    if (!item->room)
        return;
    // The room's hit test looks where the item is drawn while it drops it.
    HOMDragItem& carrier = HOMDragItem::Get();
    const util::ScopedRestore<bool> dropping(carrier.applyDragOffset, true);
    item->room->DropMovedItem(item);
}

// The position is restored after EndDrag because the path snap in there may move the item. The
// session ends even when nothing is dragged; the next TickDrag opens a new one if the state is
// draggable.
void HOMItemStateDrag::CancelDrag(HOMItemState& state)
{
    EndTracker(state);
    if (!IsDragging(state))
        return;
    EndDrag(state, false);
    state.item->SetPos(state.drag.dragStart, true);
}

void HOMItemStateDrag::Release(HOMItemState& state)
{
    StateDragRun& run = state.drag;
    if (run.loopPlaying) {
        HOMAudioManager::Get().StopLoop(state.dragSettings.loop, state.item);
        run.loopPlaying = false;
    }
    PutBackCursor(state);
    DeleteEffect(state);
    // Tested first because the pointer's slot may hold another item.
    if (IsDragging(state))
        SetDragged(state, nullptr);
    EndTracker(state);
    run.moved = false;
    run.currentPath = run.lastPath = nullptr;
}

// --- Layers ----------------------------------------------------------------------------------------

void HOMItemStateDrag::Raise(HOMItemState& state)
{
    HOMItem* item = state.item;
    state.drag.savedLayer = item->layer;
    // The empty test also protects the dereference of min_element's result below.
    if (!state.dragSettings.floatUp || !item->room || item->room->items.empty())
        return;
    // Lower layers are drawn later, on top.
    const auto lowest = std::min_element(item->room->items.begin(), item->room->items.end(),
                                         [](const HOMItem* a, const HOMItem* b) { return a->layer < b->layer; });
    // With room layers 5, 3 and 8 the lowest is 3, so the dragged item goes to 2. The test after
    // this fails only for an item that is already below every listed layer.
    const int32_t top = (*lowest)->layer - 1;
    if (top < item->layer)
        item->SetLayer(top, false);
}

void HOMItemStateDrag::Lower(HOMItemState& state)
{
    HOMItem* item = state.item;
    if (!state.dragSettings.floatUp)
        return;
    if (state.dragSettings.stayOnTop) {
        item->LayerSaved = true;
        item->RecordState();
    } else if (item->layer != state.drag.savedLayer) {
        item->SetLayer(state.drag.savedLayer, false);
    }
}

// --- The drag effect and the loop ------------------------------------------------------------------

void HOMItemStateDrag::StartEffect(HOMItemState& state)
{
    StateDragSettings& s = state.dragSettings;
    ItemEffect*& effect = state.drag.effect;
    if (s.effect.empty())
        return;
    // An effect that has run out is replaced; one that was expired but not ticked since is still
    // there and is restarted.
    if (effect && effect->finished)
        DeleteEffect(state);
    if (effect) {
        effect->Restart();
        return;
    }
    HOMItem* item = state.item;
    const math::Vec2 size = s.effectFollowsCursor ? math::Vec2(0.0f, 0.0f) : item->size;
    effect = ItemEffectLinks::Current().CreateEffect(s.effect, item->pos, size, item->layer, item);
    if (!effect) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Unable to create drag effect " << s.effect << " for item " << item->name;
        // Clearing the name keeps later drags from trying again, until OnEntered reads the
        // settings afresh.
        s.effect.clear();
        return;
    }
    effect->followCursor = s.effectFollowsCursor;
    if (effect->duration > 0.0f) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Only effects without limited duration can be used as drag effects!";
        DeleteEffect(state);
        s.effect.clear();
        return;
    }
    effect->Start();
}

void HOMItemStateDrag::ExpireEffect(HOMItemState& state)
{
    if (state.drag.effect)
        state.drag.effect->Expire();
}

void HOMItemStateDrag::DeleteEffect(HOMItemState& state)
{
    ItemEffect*& effect = state.drag.effect;
    if (!effect)
        return;
    effect->Stop();
    delete effect;
    effect = nullptr;
}

void HOMItemStateDrag::TickLoop(HOMItemState& state)
{
    const std::string& loop = state.dragSettings.loop;
    bool& playing = state.drag.loopPlaying;
    // Acts only when dragging and playing disagree, so the loop is started once and stopped once
    // per drag. It starts with the press, before any movement.
    const bool dragged = IsDragging(state);
    if (!dragged && playing) {
        HOMAudioManager::Get().StopLoop(loop, state.item);
        playing = false;
    } else if (dragged && !playing && !loop.empty()) {
        HOMAudioManager::Get().StartLoop(loop, state.item);
        playing = true;
    }
}

void HOMItemStateDrag::TickEffects(HOMItemState& state, float dt)
{
    TickLoop(state);
    if (state.drag.effect)
        state.drag.effect->Tick(dt);
}

void HOMItemStateDrag::Render(HOMItemState& state, const math::Vec2& offset, float scale)
{
    if (state.drag.effect)
        state.drag.effect->Render(offset, scale);
}

void HOMItemStateDrag::RenderDebug(HOMItemState& state, const math::Vec2& offset, float scale)
{
    if (!IsDragActive(state))
        return;
    HOMItem* item = state.item;
    std::vector<math::Vec2> points;
    item->GetHitPoints(points);
    const math::Vec2 half(0.005f * scale, 0.005f * scale);
    for (const math::Vec2& point : points) {
        // Layout place to screen place: with offset (0.25, 0) and scale 2, a point at (0.5, 0.5)
        // is drawn at (0.5, 1.0), in a box reaching 0.01 to each side.
        const math::Vec2 at = (point - offset) * scale;
        dd::DdMan::Instance().AddBox2D(at - half, at + half, kDropPointColour);
    }
    FontManager::Get().Printf((item->pos - offset) * scale + math::Vec2(0.0f, 0.05f), "rot dir: %.3f",
                              state.drag.directionTotal);
}

void HOMItemStateDrag::PlaySound(const std::string& name) { GetItemServices().PlaySound(name); }

} // namespace hom
