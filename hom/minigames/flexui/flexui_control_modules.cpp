/*
 * Finds the control widgets of a minigame panel and ties them to the running minigame. Bind comes
 * first: it looks a widget up through the policy, or under a built-in name when there is no
 * policy, and registers it with the owner. Activate then sets the click callback or the first
 * value, and Deactivate takes a button's callback off again. A click is put to the minigame, which
 * may refuse; once it agrees, the owner is told before the minigame is marked closing or is reset.
 * The registration function at the end ties the keys to the functions that build the modules.
 */
#include "hom/minigames/flexui/flexui_control_modules.h"

#include <algorithm>

#include "engine/app/window_cursor_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_progress.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/minigames/flexui/flexui_message_module.h"
#include "hom/minigames/flexui/flexui_module_factory.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/ui/hom_minigame_ho_ui.h"
#include "hom/sys_opt/ho_list_policy.h"
#include "hom/sys_opt/minigame_policy.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

// A module bound without a panel still has a null button, so the test lets Deactivate run whether
// or not Bind found anything.
void ClearRelease(ui::UIWidget* button)
{
    if (button)
        button->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
}

// The flags are template arguments so that each of the four combinations is a plain function whose
// address can be registered; the module itself receives them as ordinary constructor values.
template <bool Reverse, bool Sub> HOMFlexUIModule* MakeProgress(HOMMinigameFlexUI* ui)
{
    return new HOMFlexUIProgressModule(ui, Reverse, Sub);
}

template <bool Reverse, bool Sub> HOMFlexUIModule* MakeCounter(HOMMinigameFlexUI* ui)
{
    return new HOMFlexUICounterModule(ui, Reverse, Sub);
}

} // namespace

// --- Buttons -----------------------------------------------------------------------------------

void HOMFlexUIButtonModule::Deactivate() { ClearRelease(button); }

// Only the active state changes here. The release callback stays set, so unlocking needs no second
// Arm().
void HOMFlexUIButtonModule::SetControlsLocked(bool locked)
{
    if (button)
        button->SetActive(!locked);
}

// The button must not be null; the Activate methods test it before calling. Making it active also
// undoes a lock left from before.
void HOMFlexUIButtonModule::Arm()
{
    button->SetActive(true);
    button->SetEventCallback<&HOMFlexUIButtonModule::OnClicked>(ui::kEventLmbRelease, this);
}

// --- Close -------------------------------------------------------------------------------------

void HOMFlexUICloseModule::Bind(ui::UIWidget* panel)
{
    if (!panel)
        return;
    HOMMinigamePolicy* policy = HOMMinigamePolicy::Get();
    button = owner->RegisterWidget(panel->FindChild(policy ? policy->GetMinigameCloseName() : "minigame_close"));
}

void HOMFlexUICloseModule::Activate()
{
    if (button)
        Arm();
}

void HOMFlexUICloseModule::OnClicked(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    HOMMinigameBase* minigame = Minigame();
    // RequestClose(true) may refuse, and then nothing further happens. When it agrees, the owner's
    // OnClose() runs before this method sets the closing flag.
    if (!minigame || !minigame->RequestClose(true))
        return;
    owner->OnClose();
    minigame->closing = true;
}

// --- Reset -------------------------------------------------------------------------------------

void HOMFlexUIResetModule::Bind(ui::UIWidget* panel)
{
    if (!panel)
        return;
    HOMMinigamePolicy* policy = HOMMinigamePolicy::Get();
    button = owner->RegisterWidget(panel->FindChild(policy ? policy->GetMinigameResetName() : "minigame_reset"));
}

void HOMFlexUIResetModule::Activate()
{
    if (!button)
        return;
    HOMMinigameBase* minigame = Minigame();
    // With no data there is no ResetItem that could replace the button, so SupportsReset() alone
    // decides. A minigame whose data names a ResetItem hides the button even if it supports a
    // reset.
    const bool shown =
        minigame && minigame->SupportsReset() && (!minigame->data || minigame->data->ResetItem.empty());
    button->SetVisible(shown);
    if (shown)
        Arm();
}

void HOMFlexUIResetModule::OnClicked(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    HOMMinigameBase* minigame = Minigame();
    // TakesButtonClick() is asked last, so it is not called for a click that could not lead to a
    // reset anyway.
    if (!minigame || minigame->initFailed || !minigame->CanReset())
        return;
    if (!minigame->TakesButtonClick())
        return;
    // The owner hears of the reset first, while the minigame still holds the state that Reset() is
    // about to replace.
    owner->OnReset();
    minigame->Reset(nullptr);
}

// --- Active area -------------------------------------------------------------------------------

void HOMFlexUIActiveAreaModule::Bind(ui::UIWidget* panel)
{
    if (!panel)
        return;
    HOMMinigamePolicy* policy = HOMMinigamePolicy::Get();
    area = owner->RegisterWidget(panel->FindChild(policy ? policy->GetActiveAreaName() : "active_area"));
    if (!area)
        return;
    // The position is set only when the area is switched to floating; an area that floats already
    // keeps the place it has.
    if (!area->floating) {
        area->floating = true;
        area->SetScreenPos(area->GetPos());
    }
    area->blockAll = false;
    area->SetActive(false);
}

void HOMFlexUIActiveAreaModule::ClampBounds(math::Vec2& min, math::Vec2& max)
{
    // Without an area the bounds stay as the caller gave them. With one, bounds of (0,0) to
    // (1024,768) and an area at (100,50) sized 600 by 800 give (100,50) to (700,768): the larger
    // of the two minimums and the smaller of the two maximums on each axis.
    if (!area)
        return;
    const math::Vec2 topLeft = area->GetPos();
    const math::Vec2 bottomRight = topLeft + area->GetSize();
    min = math::Vec2(std::max(min.x, topLeft.x), std::max(min.y, topLeft.y));
    max = math::Vec2(std::min(max.x, bottomRight.x), std::min(max.y, bottomRight.y));
}

// --- Progress ----------------------------------------------------------------------------------

void HOMFlexUIProgressModule::Bind(ui::UIWidget* panel)
{
    if (!panel)
        return;
    HOMMinigamePolicy* policy = HOMMinigamePolicy::Get();
    std::string name = sub ? "minigame_subprogress" : "minigame_progress";
    if (policy)
        name = sub ? policy->GetMinigameSubProgressName() : policy->GetMinigameProgressName();
    // The search is limited to the progress bar kind, which is what makes the unchecked
    // static_cast valid. A widget of the same name but another kind is not taken.
    bar = static_cast<ui::UIProgress*>(owner->RegisterWidget(panel->FindChildOfKind(name, ui::UIProgress::kKind)));
}

void HOMFlexUIProgressModule::Update(bool animate)
{
    HOMMinigameBase* minigame = Minigame();
    if (!bar || !minigame)
        return;
    float value = 0.0f;
    // A sub-progress the minigame does not know under this argument counts as 0, whatever the
    // failed call may have left in value. A reversed bar then stands at 1.
    if (!sub)
        value = minigame->GetProgress(nullptr, nullptr);
    else if (!minigame->GetExtraProgress(value, nullptr, nullptr, argument))
        value = 0.0f;
    // With reverse set, a share of 0.25 is shown as 0.75. The second parameter means the opposite
    // of animate, hence the negation: Activate passes false and the bar jumps to its value, while
    // later changes pass true.
    bar->SetValue(reverse ? 1.0f - value : value, !animate);
}

// --- Leave -------------------------------------------------------------------------------------

void HOMFlexUILeaveModule::Bind(ui::UIWidget* panel)
{
    HOMHOListPolicy* policy = HOMHOListPolicy::Get();
    if (!panel)
        return;
    button = owner->RegisterWidget(policy ? policy->FindLeaveButton(panel, 0) : panel->FindChild("ho_leave"));
    // Hidden until Activate knows whether the minigame is full-screen.
    if (button)
        button->SetVisible(false);
}

void HOMFlexUILeaveModule::Activate()
{
    if (!button)
        return;
    HOMMinigameBase* minigame = Minigame();
    const bool shown = minigame && minigame->IsFullscreen();
    // The callback is cleared as well as the button hidden, so a callback set by an earlier
    // full-screen opening cannot remain.
    if (shown)
        button->SetEventCallback<&HOMFlexUILeaveModule::OnClicked>(ui::kEventLmbRelease, this);
    else
        ClearRelease(button);
    button->SetVisible(shown);
}

void HOMFlexUILeaveModule::Deactivate()
{
    ClearRelease(button);
    if (button)
        button->SetVisible(false);
}

void HOMFlexUILeaveModule::Tick(float /*dt*/)
{
    // These tests come first so that the minigame is asked about leaving only while the pointer is
    // over a visible button.
    if (!button || !button->IsShown() || !button->ContainsPoint(ui::UIManager::Get().mousePos))
        return;
    HOMInteractionManager& interaction = HOMInteractionManager::Get();
    if (interaction.LockCount(HOMInteractionManager::kLockUI) > 0)
        return;
    // The minigame to leave is whatever LeaveTargetOf() returns, not simply the one this module
    // belongs to. Hovering passes false to RequestClose(), a click in OnClicked passes true; where
    // leaving is refused the cursor is left alone.
    HOMMinigameBase* target = HOMHOUI::LeaveTargetOf(Minigame());
    if (!target || !target->RequestClose(false))
        return;
    if (!argument.empty())
        interaction.SetCursor(argument, false, false);
    else
        interaction.RequestCursor(4, false, false);
}

void HOMFlexUILeaveModule::OnClicked(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    // The closing flag goes on the target that agreed to close, while OnClose() goes to the owner
    // of this module.
    HOMMinigameBase* target = HOMHOUI::LeaveTargetOf(Minigame());
    if (!target || !target->RequestClose(true))
        return;
    owner->OnClose();
    target->closing = true;
}

// --- Counter -----------------------------------------------------------------------------------

void HOMFlexUICounterModule::Bind(ui::UIWidget* /*panel*/)
{
    // The name is filled in before SetupCounter() runs, and the widgets are registered after it.
    // AcceptsCounterWidget() refuses widgets that the owner already lists, so registering them
    // claims them against counter modules bound later.
    counterName = argument;
    SetupCounter(owner, false);
    for (ui::UIWidget* widget : counterWidgets)
        owner->RegisterWidget(widget);
}

bool HOMFlexUICounterModule::AcceptsCounterWidget(ui::UIWidget* widget) { return !owner->OwnsWidget(widget, false); }

// --- Keys --------------------------------------------------------------------------------------

void RegisterFlexUIControlModules(HOMFlexUIModuleFactory& factory)
{
    factory.Register("close", &MakeFlexUIModule<HOMFlexUICloseModule>);
    factory.Register("reset", &MakeFlexUIModule<HOMFlexUIResetModule>);
    factory.Register("activearea", &MakeFlexUIModule<HOMFlexUIActiveAreaModule>);
    // The template arguments read reverse first, then sub: "subprogress" is <false, true> and
    // "progress_reverse" is <true, false>. The counter keys below follow the same order.
    factory.Register("progress", &MakeProgress<false, false>);
    factory.Register("progress_reverse", &MakeProgress<true, false>);
    factory.Register("subprogress", &MakeProgress<false, true>);
    factory.Register("subprogress_reverse", &MakeProgress<true, true>);
    factory.Register("zoom", &MakeFlexUIModule<HOMFlexUIZoomModule>);
    factory.Register("leave", &MakeFlexUIModule<HOMFlexUILeaveModule>);
    factory.Register("counter", &MakeCounter<false, false>);
    factory.Register("counter_reverse", &MakeCounter<true, false>);
    factory.Register("subcounter", &MakeCounter<false, true>);
    factory.Register("subcounter_reverse", &MakeCounter<true, true>);
    factory.Register("message", &MakeFlexUIModule<HOMFlexUIMessageModule>);
}

} // namespace hom
