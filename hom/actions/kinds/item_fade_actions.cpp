#include "hom/actions/kinds/item_fade_actions.h"

#include <cmath>

#include "engine/util/log.h"
#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/save/item_save_data.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {

constexpr float kNothing = 0.001f;

void PlayDropSound(HOMItem* item) { GetItemServices().PlayItemEvent(item->info, ItemEvents::kOnDrop, true); }

// A fade out that has only begun: saved as hidden while the item still
// shows. The flag alone would be dropped for an item that has no record yet,
// so the item is recorded first.
void RecordHidden(HOMItem* item)
{
    HOMItemSaveData& data = HOMItemSaveData::Current();
    data.UpdateItem(item);
    data.SetItemFlag(item, HOMItemSaveData::kVisible, false);
}

} // namespace

// --- Fades ---------------------------------------------------------------------

HOMActionHide::HOMActionHide(HOMItem* item, ActionInfo* row, HOMRoom* room, bool fadeOut, bool deleteItem)
    : HOMAction(item, row, room), fromAlpha(fadeOut ? 1.0f : 0.0f), toAlpha(fadeOut ? 0.0f : 1.0f),
      restoreAlpha(item ? item->alpha : 1.0f), deleteItem(deleteItem)
{
}

bool HOMActionHide::IsHiding() const { return toAlpha < kNothing; }

void HOMActionHide::Execute()
{
    if (!item) {
        done = true;
        LOG_MSG(util::MSG_BADDATA, "action") << row->Name << " Invalid item passed to "
                                             << (IsHiding() ? "HIDE_ITEM" : "SHOW_ITEM") << ": " << row->ItemID;
        return;
    }
    float seconds = ToFloatOrDefault(row->Var1, 1.0f);
    // Without time the fade is over at once: the item takes the end state
    // when its owner completes the action, and no modifier runs.
    if (seconds <= 0.0f) {
        if (IsHiding())
            PlayDropSound(item);
        else
            BeginShowing();
        done = true;
        return;
    }
    if (!deleteItem && !row->Var2.empty())
        TakeOverRunningFade(seconds);
    if (IsHiding()) {
        PlayDropSound(item);
        RecordHidden(item);
    } else {
        BeginShowing();
    }
    alphaValue = fromAlpha;
    durationTimer.Start(seconds);
}

bool HOMActionHide::TakeOverRunningFade(float& seconds)
{
    if (!item->FinishAlphaActions())
        return false;
    const float old = fromAlpha;
    fromAlpha = item->IsVisible() ? item->alpha : 0.0f;
    // Cancelling marks this action too once it is attached.
    done = false;
    seconds = seconds * std::fabs(toAlpha - fromAlpha) / std::fabs(toAlpha - old);
    return true;
}

void HOMActionHide::BeginShowing()
{
    item->SetVisible(true);
    item->TempInvisible = false;
    item->RefreshVisibility(false);
    item->alpha = fromAlpha;
}

void HOMActionHide::Tick(float dt)
{
    HOMAction::Tick(dt);
    alphaValue = fromAlpha + durationTimer.GetProgress() * (toAlpha - fromAlpha);
}

bool HOMActionHide::OnComplete()
{
    if (!item)
        return false;
    if (IsHiding()) {
        item->SetVisible(false);
        // A hidden item keeps the alpha it had, so showing it later starts
        // from a sane value.
        item->alpha = restoreAlpha;
    } else {
        item->alpha = toAlpha;
    }
    if (deleteItem)
        item->Kill();
    return true;
}

// --- Scales ----------------------------------------------------------------------

HOMActionScale::HOMActionScale(HOMItem* item, ActionInfo* row, HOMRoom* room, bool shrink)
    : HOMAction(item, row, room), fromScale(shrink ? 1.0f : 0.0f), toScale(shrink ? 0.0f : 1.0f)
{
}

void HOMActionScale::Execute()
{
    if (!item) {
        done = true;
        LOG_MSG(util::MSG_ERROR, "action") << "No valid item passed to Action_Scale " << row->Var1;
        return;
    }
    const float seconds = ToFloatOrDefault(row->Var1, 1.0f);
    const bool hiding = toScale < kNothing;
    if (hiding)
        PlayDropSound(item);
    else
        item->SetVisible(true);
    // As with fades: no time, no running modifier.
    if (seconds <= 0.0f) {
        done = true;
        return;
    }
    if (hiding)
        RecordHidden(item);
    scaleValue = fromScale;
    durationTimer.Start(seconds);
}

void HOMActionScale::Tick(float dt)
{
    HOMAction::Tick(dt);
    scaleValue = fromScale + durationTimer.GetProgress() * (toScale - fromScale);
}

bool HOMActionScale::OnComplete()
{
    // The item's scale stays where the last modifier put it.
    if (item && toScale <= kNothing)
        item->SetVisible(false);
    return item != nullptr;
}

// --- Glows -------------------------------------------------------------------------

void HOMActionItemGlow::Execute()
{
    if (!item) {
        LOG_MSG(util::MSG_ERROR, "action") << "No valid item to glow!";
        done = true;
        return;
    }
    const int32_t seconds = ToIntOrDefault(row->Var1, 0);
    if (seconds > 0)
        durationTimer.Start(static_cast<float>(seconds));
    // From a glow action: the item keeps its glow actions, this one included.
    item->SetGlowing(true, true, true, std::string());
}

bool HOMActionItemGlow::OnComplete()
{
    if (item)
        item->SetGlowing(false, false, true, std::string());
    return item != nullptr;
}

HOMActionDemoGlow::HOMActionDemoGlow(HOMItem* item, ActionInfo* row, HOMRoom* room)
    : HOMActionItemGlow(item, row, room)
{
    durationTimer.Start(1.0f);
}

void RegisterItemFadeActions()
{
    HOMActionFactory& factory = HOMActionFactory::Get();
    factory.RegisterAction("SHOW_ITEM", &MakeKind<HOMActionHide, false, false>, true);
    factory.RegisterAction("HIDE_ITEM", &MakeKind<HOMActionHide, true, false>, true);
    factory.RegisterAction("DELETE_ITEM", &MakeKind<HOMActionHide, true, true>, true);
    factory.RegisterAction("GROW_ITEM", &MakeKind<HOMActionScale, false>, true);
    factory.RegisterAction("SHRINK_ITEM", &MakeKind<HOMActionScale, true>, true);
    factory.RegisterAction("GLOW_ITEM", &MakeKind<HOMActionItemGlow>, true);
    factory.RegisterAction("DEMO_GLOW", &MakeKind<HOMActionDemoGlow>, true);
}

} // namespace hom
