// The item's life: initialisation from its layout entry and item record,
// reset, the frame tick, the actions attached to it, and the hint and click
// queries.
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/math/angles.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/actions/core/action_macro_data.h"
#include "hom/actions/core/hom_action.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_spec.h"
#include "hom/items/hom_anim_sync_set.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/table_enums.h"

namespace hom {

namespace {

bool IsInventoryRecord(const ItemInfo* info) { return info && (info->isInventory || !info->addInventory.empty()); }

int32_t PolicyPriority(int32_t level)
{
    HOMSysOpt* opt = HOMSysOpt::Get();
    switch (level) {
    case 1: return opt ? opt->GetHintPriorityLow() : 1;
    case 2: return opt ? opt->GetHintPriorityMedium() : 2;
    default: return opt ? opt->GetHintPriorityHigh() : 3;
    }
}

} // namespace

// Later steps build on earlier ones: the record's flags come first, then highlights and state,
// then the layout rectangle, and the saved state after them so that it can override them all. A
// marker never looks up a record, and takes the same path as an item without one.
void HOMItem::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                   int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    // The previous value is put back at the end, so an Init nested in another leaves the outer one
    // still marked as initialising.
    const bool wasInitialising = initialising;
    initialising = true;
    name = itemName;
    image = itemImage;
    param = itemParam;
    baseLayer = layer = initialLayer = itemLayer;
    info = IsMarker() ? nullptr : ItemData::Get().Find(name);
    if (info) {
        ReadRecordFlags();
        TempInvisible = false;
        hitClass = 0;
        // A record priority outside 1 to 3 leaves hintPriority alone; while that is negative
        // GetHintPriority works the value out on demand.
        if (info->priority >= 1 && info->priority <= 3)
            hintPriority = PolicyPriority(info->priority);
        CreateHighlights();
        if (!info->state.empty())
            SetState(info->state, false);
        if (!info->hotspot.empty())
            SetHotspot(info->hotspot);
        CollectComboLinks();
    } else {
        HOMSysOpt* opt = HOMSysOpt::Get();
        if (!(opt && opt->activatesItemsWithoutData))
            Active = false;
        CreateHighlights();
    }
    SetRectFromPixels(x, y, w, h);
    RestoreSavedState();
    HOMAnimSyncRooms::Get().Join(this);
    HOMItemRegistry::Get().NotifyInitialised(this);
    // The starting flags become the reference for RefreshFlag, so the first refresh reports no
    // change unless a flag has moved since.
    lastVisible = IsVisible();
    lastActive = Active;
    initialising = wasInitialising;
}

void HOMItemSourced::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                          int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    if (RoomTestLoadsNoAssets)
        return;
    SetImage(SourceName(itemParam, itemImage, itemName));
    ShowKeptImage();
}

void HOMItem::ReadRecordFlags()
{
    Visible = info->isVisible;
    Active = info->isActive;
    Sparkle = info->isSparkling;
    Hint = info->showHint;
    Glow = info->isGlowing;
    cursor = info->cursor;
}

void HOMItem::CreateHighlights()
{
    ItemServices& services = GetItemServices();
    const std::string glowName = info ? info->glowFX : std::string();
    // Both pointers refer to one object, so it must be deleted only once.
    defaultGlow = currentGlow = services.CreateHighlight(glowName, this);
    selectedGlow = nullptr;
    if (info && !info->selectedFX.empty() && !util::EqualsNoCase(info->selectedFX, info->glowFX))
        selectedGlow = services.CreateHighlight(info->selectedFX, this);
}

void HOMItem::CollectComboLinks()
{
    comboLinks = GetItemServices().CursorCombinations(info);
}

// Takes fractions of the screen. Positions round to the nearest pixel and sizes round up, so a
// partial pixel of size is not cut off: on a screen 1024 wide, 0.1 gives position 102 but width
// 103.
void HOMItem::InitInRect(const std::string& itemName, const std::string& itemImage, const math::Vec2& topLeft,
                         const math::Vec2& extent, int32_t itemLayer, const std::string& itemParam)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float W = static_cast<float>(screen.width);
    const float H = static_cast<float>(screen.height);
    Init(itemName, itemImage, ToPixels(std::floor(topLeft.x * W + 0.5f), itemName),
         ToPixels(std::floor(topLeft.y * H + 0.5f), itemName), ToPixels(std::ceil(extent.x * W), itemName),
         ToPixels(std::ceil(extent.y * H), itemName), itemLayer, itemParam);
}

int32_t HOMItem::ToPixels(double pixels, const std::string& itemName)
{
    constexpr double kLimit = 1.0e7; // far past any screen, well inside an int
    // NaN fails this comparison too and so reaches the branch below, where it becomes 0.
    // Converting a double outside the int range is undefined, hence the limit before the cast.
    if (std::fabs(pixels) <= kLimit)
        return static_cast<int32_t>(pixels);
    const double held = std::isnan(pixels) ? 0.0 : std::clamp(pixels, -kLimit, kLimit);
    LOG_MSG(util::MSG_BADDATA, "hom_item") << "Item " << itemName << ": a place or size of " << pixels
                                           << " pixels lies past any screen, " << held << " is used";
    return static_cast<int32_t>(held);
}

// Pixels are turned into screen fractions. While a room loads they are divided by the layout size
// if scaling is allowed and the layout is no larger than the screen: x 512 in a 1024 wide layout
// gives 0.5 on a 1920 wide screen. Otherwise they count as screen pixels, and 512 gives about
// 0.267.
void HOMItem::SetRectFromPixels(int32_t x, int32_t y, int32_t w, int32_t h)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float W = static_cast<float>(screen.width);
    const float H = static_cast<float>(screen.height);
    HOMSysOpt* opt = HOMSysOpt::Get();
    const bool loading = room && Site()->IsLoading();
    int32_t layoutW = 0, layoutH = 0;
    const bool hasLayout = room && Site()->GetLayoutSize(layoutW, layoutH);
    const bool scaled = loading && (!opt || opt->UsesLayoutScaling()) && hasLayout &&
                        static_cast<float>(layoutW) <= W && static_cast<float>(layoutH) <= H;
    const float sx = scaled ? 1.0f / static_cast<float>(layoutW) : screen.invWidth;
    const float sy = scaled ? 1.0f / static_cast<float>(layoutH) : screen.invHeight;
    homePos = pos = math::Vec2(static_cast<float>(x) * sx, static_cast<float>(y) * sy);
    homeSize = size = math::Vec2(static_cast<float>(w) * sx, static_cast<float>(h) * sy);

    if (!loading || (opt && !opt->UsesLayoutFit()) || !hasLayout)
        return;
    const float lw = static_cast<float>(layoutW);
    const float lh = static_cast<float>(layoutH);
    // Equal sizes or aspect ratios within 0.05 of each other need no fitting. 1024 by 768 is 1.333
    // and 1920 by 1080 is 1.778, so that pair goes on.
    if ((lw == W && lh == H) || std::fabs(lw / lh - W / H) <= 0.05f)
        return;
    // Squeezes x into a centred band as wide as the layout. For 1024 on 1920, k is 0.533 and the
    // left margin 448 pixels or 0.233, so x 0 becomes 0.233 and 0.5 stays 0.5. Vertical values are
    // left as they are.
    const float k = lw / W;
    pos.x = k * pos.x + (W - lw) * 0.5f / W;
    size.x = k * size.x;
    homePos = pos;
    homeSize = size;
}

void HOMItem::Reset()
{
    SetPosUnsaved(homePos, true);
    SetRotationUnsaved(0.0f, state != nullptr);
    size = homeSize;
    TempInvisible = false;
    renderSuppressed = false;
    Killed = false;
    if (!defaultImage.empty() && (image.empty() || !util::EqualsNoCase(image, defaultImage)))
        SetImage(defaultImage);
    if (info) {
        ReadRecordFlags();
        // The machine is deleted, not just given its first state again, so nothing it gathered
        // survives; SetState then makes a new one if the record names a state.
        delete state;
        state = nullptr;
        if (!info->state.empty())
            SetState(info->state, false);
    }
    SetCustomState(std::string());
    keptImage.clear();
    // Comes last so that anything the steps above may have stored is dropped too.
    ForgetSavedState();
}

void HOMItem::SetState(const std::string& stateName, bool now)
{
    // The machine is made on first use. If the services supply none, the item runs on without a
    // state and the request is dropped.
    if (!state) {
        state = GetItemServices().CreateState(this);
        if (!state) {
            LOG_MSG(util::MSG_WARNING, "hom_item")
                << "Item '" << name << "' has no state machine: state '" << stateName << "' is not entered";
            return;
        }
    }
    state->SetState(stateName, now);
}

void HOMItem::Tick(float dt)
{
    // A paused item freezes its state and actions, yet its highlight and the flag refreshes below
    // carry on.
    if (!Paused) {
        if (state)
            state->Tick(dt);
        TickActions(dt);
    }
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    UpdateHighlight(dt);
    RefreshVisibility(false);
    RefreshActive(false);
}

void HOMItem::TickActions(float dt)
{
    if (actions.Empty())
        return;
    const bool blockingDone = actions.Tick(dt);
    const ActionModifiers values = actions.CollectModifiers();
    if (values.hasAlpha)
        alpha = values.alpha;
    if (values.hasScale)
        scale = values.scale;
    if (values.hasPosition)
        SetPosUnsaved(values.position, true);
    if (values.hasRotation)
        SetRotationUnsaved(values.rotation, state != nullptr);
    if (blockingDone && IsInventoryRecord(info))
        GetItemServices().RefreshInventory();
}

bool HOMItem::IsValueAction(const HOMAction* action) { return action && action->HasModifier(); }

void HOMItem::FinishEndListener(HOMAction*& listener)
{
    // The listener is cleared before Finish runs, so a nested call finds null and cannot finish it
    // twice.
    if (HOMAction* waiting = std::exchange(listener, nullptr))
        waiting->Finish();
}

// Takes over the action: one that finishes at once is completed and deleted here, and others go to
// the target's list, so the caller must not use the pointer afterwards. The target is the action's
// own item if it has one, else this one.
void HOMItem::AddAction(HOMAction* action, bool startNow, bool applyNow)
{
    if (!action)
        return;
    HOMItem* target = action->item ? action->item : this;
    if (startNow && action->IsDue()) {
        action->Start();
        if (action->IsFinished()) {
            action->Complete();
            delete action;
            return;
        }
    }
    // Nothing stays attached to a room that closes.
    if (target->room && target->Site()->IsLeaving()) {
        ActionList::RunThrough(action);
        return;
    }
    target->actions.Append(action);
    if (applyNow && IsValueAction(action))
        target->TickActions(0.0f);
}

void HOMItem::RunAction(const std::string& actionName)
{
    if (actionName.empty())
        return;
    std::vector<HOMAction*> created;
    for (const std::string& setName : ActionMacroData::Get().ExpandActionList(actionName, name)) {
        std::vector<HOMAction*> made = HOMActionFactory::Get().CreateActionSet(setName, room, this);
        created.insert(created.end(), made.begin(), made.end());
    }
    // Value actions show in the same frame: their targets apply them once
    // every action has been placed.
    std::vector<HOMItem*> valueTargets;
    // Gathered before the start loop, since AddAction may delete an action and its item could not
    // be read afterwards. An item driven by several value actions is listed once.
    for (HOMAction* action : created) {
        if (action->item && IsValueAction(action) &&
            std::find(valueTargets.begin(), valueTargets.end(), action->item) == valueTargets.end())
            valueTargets.push_back(action->item);
    }
    for (HOMAction* action : created)
        AddAction(action, true, false);
    // A zero step applies the values without advancing time.
    for (HOMItem* target : valueTargets)
        target->TickActions(0.0f);
}

void HOMItem::FinishActions()
{
    if (!Killed && !actions.Empty())
        FinishAllActions();
    if (state)
        state->FinishWork();
}

void HOMItem::RefreshVisibility(bool force) { RefreshFlag(force, visibilityGuard, lastVisible, IsVisible(), &HOMItem::OnVisibleChanged); }

void HOMItem::RefreshActive(bool force) { RefreshFlag(force, activeGuard, lastActive, Active, &HOMItem::OnActiveChanged); }

void HOMItem::RefreshFlag(bool force, bool& guard, bool& last, bool now, void (HOMItem::*changed)())
{
    // Without force the room calls back with force when it refreshes.
    if (!force && room) {
        Site()->RequestRefresh();
        return;
    }
    if (guard)
        return;
    // The guard stops the callback from re-entering through another refresh. As last is already
    // updated, a flag changed inside the callback shows up as a difference at the next refresh.
    guard = true;
    const bool differs = now != last;
    last = now;
    if (differs)
        (this->*changed)();
    guard = false;
}

void HOMItem::OnVisibleChanged()
{
    ItemServices& services = GetItemServices();
    if (room) {
        Site()->MarkChanged();
        if (!Site()->IsLoading()) {
            if (!(Visible && !TempInvisible)) {
                services.PlayItemEvent(info, ItemEvents::kOnHide, true);
            } else {
                services.PlayItemEvent(info, ItemEvents::kOnShow, true);
                if (Active)
                    services.PlayItemEvent(info, ItemEvents::kActiveLoop, true);
            }
        }
    }
    if (IsInventoryRecord(info))
        services.RefreshInventory();
    HOMItemRegistry::Get().Notify(HOMItemRegistry::kVisibilityChanged, this);
}

void HOMItem::OnActiveChanged()
{
    if (!room)
        return;
    Site()->MarkChanged();
    if (Site()->IsLoading())
        return;
    ItemServices& services = GetItemServices();
    // The loop is requested here for a visible item and in OnVisibleChanged for an active one, so
    // in a loaded room it starts whichever flag comes on last.
    if (Active) {
        services.PlayItemEvent(info, ItemEvents::kOnActivate, true);
        if (IsVisible())
            services.PlayItemEvent(info, ItemEvents::kActiveLoop, true);
    } else {
        services.PlayItemEvent(info, ItemEvents::kOnDeactivate, true);
    }
}

bool HOMItem::CanBeHinted(int32_t mode)
{
    if (state && state->IsHintDisabled())
        return false;
    // Mode 1 asks for the explicit hint flag here, but CanInteract still requires Hint or a state
    // that can hint, so both must hold.
    if (mode == 1) {
        if (!info || !info->showExplicitHint)
            return false;
    } else if (!Hint && !(state && state->CanHint())) {
        return false;
    }
    return CanInteract();
}

bool HOMItem::CanInteract()
{
    if (!info)
        return false;
    HOMSysOpt* opt = HOMSysOpt::Get();
    if (info->hintID.empty() && opt && !opt->HintsItemsWithoutHintID())
        return false;
    if (!Hint && !(state && state->CanHint()))
        return false;
    if (state && state->IsHintDisabled())
        return false;
    ItemServices& services = GetItemServices();
    if (!IsVisible() || !Active || IsBusy() || !services.CheckPrerequisites(this) || services.InteractionBlocked(this))
        return false;
    return !room || Site()->IsItemInteractive(this);
}

bool HOMItem::IsClickable(int32_t mode)
{
    ItemServices& services = GetItemServices();
    if (!info || !IsVisible() || !Active || IsBusy() || !services.CheckPrerequisites(this) ||
        services.InteractionBlocked(this))
        return false;
    if (state) {
        // A state that accepts the click settles it. A state that refuses decides too unless it is
        // passive, in which case the record is asked.
        if (state->IsClickable(mode))
            return true;
        if (!state->IsPassive())
            return false;
    }
    return info->isInventory || !info->onUse.empty();
}

int32_t HOMItem::GetHintPriority()
{
    // A negative value means none was set. Then inventory items rank high, items that combine with
    // the inventory medium, and the rest low.
    if (hintPriority >= 0)
        return hintPriority;
    if (IsInventoryRecord(info))
        return PolicyPriority(3);
    if (GetItemServices().InventoryCombinesWith(this))
        return PolicyPriority(2);
    return PolicyPriority(1);
}

} // namespace hom
