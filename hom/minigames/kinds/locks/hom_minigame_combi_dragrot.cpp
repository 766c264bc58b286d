/*
 * Lets the player turn the lock's switches by dragging them. When a drag ends, the angle the item
 * was left at becomes a variation, the picture snaps to it, the dial gets the signed turn, and the
 * correct or wrong event follows. Drag start and end arrive as item registry events. Between the
 * two, a flag makes the lock busy and holds back hints and completion.
 */
#include "engine/math/vector.h"
#include "engine/render/fonts/font_manager.h"
#include "hom/sys_opt/play_view.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_rotate.h"

namespace hom {

void RegisterCombiDragRotate(HOMMinigameFactory& factory)
{
    factory.Register("combi_dragrot", &MakeMinigame<HOMMinigameCombiDragRotate>, true);
}

HOMMinigameCombiDragRotate::HOMMinigameCombiDragRotate(HOMRoom* playRoom) : HOMMinigameCombiRotate(playRoom)
{
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kDragged).Subscribe(this, &HOMMinigameCombiDragRotate::DragStarted, nullptr);
    registry.Event(HOMItemRegistry::kDragEnded).Subscribe(this, &HOMMinigameCombiDragRotate::DragEnded, nullptr);
}

// The registry was given this object as a raw pointer, so both subscriptions have to end with it.
HOMMinigameCombiDragRotate::~HOMMinigameCombiDragRotate()
{
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kDragged).Unsubscribe(this);
    registry.Event(HOMItemRegistry::kDragEnded).Unsubscribe(this);
}

// The dragged item is not looked at: a drag of something that is no switch holds the lock busy
// too.
void HOMMinigameCombiDragRotate::DragStarted(HOMItem* /*item*/, void* self, void*)
{
    static_cast<HOMMinigameCombiDragRotate*>(self)->dragging = true;
}

void HOMMinigameCombiDragRotate::DragEnded(HOMItem* item, void* self, void*)
{
    static_cast<HOMMinigameCombiDragRotate*>(self)->OnDragEnded(item);
}

void HOMMinigameCombiDragRotate::OnDragEnded(HOMItem* item)
{
    // Cleared before the switch is looked up, so that a drag of another item also ends the busy
    // state.
    dragging = false;
    CombiSwitchInfo* info = FindSwitch(item);
    if (!info || info->count < 2)
        return;
    const float step = 360.0f / static_cast<float>(info->count);
    float angle = item->rotation;
    math::Quantize(angle, info->count, 0.0f, 360.0f);
    const int32_t old = info->current;
    // With 4 variations a step is 90 degrees: 270 gives variation 3, and a full 360 gives 4, which
    // the remainder folds back to 0.
    info->current = static_cast<int32_t>(angle / step) % info->count;
    // Outside a click the rotate lock sets the angle at once and takes it from current, so current
    // is stored first.
    ShowVariation(item, info->name, info->current);
    // The way the player turned decides the dial's direction, not the
    // shorter way between the variations.
    int32_t turn = info->current - old;
    const auto* state = dynamic_cast<const HOMItemState*>(item->state);
    const int32_t direction = state ? state->GetRotationDirection() : 0;
    // With 4 variations, a forward drag from 3 to 0 gives -3 and becomes +1; a backward drag from
    // 0 to 3 gives 3 and becomes -1. Without a state machine or a direction the plain difference
    // stays.
    if (direction > 0 && turn < 0)
        turn += info->count;
    else if (direction < 0 && turn > 0)
        turn -= info->count;
    // The dial moves before the test below, because in combination-lock mode the dial gives the
    // answer.
    UpdateCombination(info, turn, old);
    if (IsSwitchCorrect(info))
        OnItemCorrect(item, 0, true);
    else
        OnItemWrong(item);
}

int32_t HOMMinigameCombiDragRotate::HandleSwitchClick(HOMGameItem* clicked, bool reverse)
{
    // Switches with a state machine are dragged, not clicked; the clicks of
    // hints and of completing come through the automators.
    const HOMItem* item = GetGameItem(clicked);
    if (automators.empty() && item && item->state && FindSwitch(item))
        return kClickSwallowed;
    return HOMMinigameCombiRotate::HandleSwitchClick(clicked, reverse);
}

bool HOMMinigameCombiDragRotate::IsBusy() { return dragging || HOMMinigameCombiRotate::IsBusy(); }

void HOMMinigameCombiDragRotate::OnComplete()
{
    if (!dragging)
        HOMMinigameCombiRotate::OnComplete();
}

int32_t HOMMinigameCombiDragRotate::ShowHint(int32_t value)
{
    return dragging ? kClickSwallowed : HOMMinigameCombiRotate::ShowHint(value);
}

void HOMMinigameCombiDragRotate::ShuffleSwitches()
{
    for (const auto& info : switches)
        if (info->item && info->item->state)
            info->item->state->Tick(0.0f);
    HOMMinigameCombiRotate::ShuffleSwitches();
}

void HOMMinigameCombiDragRotate::Solve()
{
    HOMMinigameCombiRotate::Solve();
    // Solved switches can no longer be dragged.
    for (const auto& info : switches)
        if (info->item)
            info->item->SetActive(false);
}

void HOMMinigameCombiDragRotate::RenderTop(const math::Vec2& offset, float scale)
{
    HOMMinigameCombiRotate::RenderTop(offset, scale);
    if (!PlayView::Current().DrawsDebug())
        return;
    for (const auto& info : switches) {
        if (!info->item)
            continue;
        const math::Vec2 at = info->item->GetCenter(true);
        FontManager::Get().Printf({at.x * scale + offset.x, at.y * scale + offset.y}, "%i : %i", info->current,
                                  info->correct);
    }
}

} // namespace hom
