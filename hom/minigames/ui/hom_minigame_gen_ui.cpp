/*
 * Drives a minigame's generic panel: Init looks up its widgets by name, Setup wires the buttons
 * for the minigame being served, and Close undoes both the wiring and the visibility. Button
 * releases arrive through the free functions below, which turn the context pointer back into the
 * interface. A close or skip passes the minigame's own checks, then an optional confirmation, and
 * after that prompt the minigame is checked again because its state may have moved on. Widgets may
 * be null everywhere, so a panel without one loses just that feature.
 */
#include "hom/minigames/ui/hom_minigame_gen_ui.h"

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_progress.h"
#include "hom/minigames/hom_minigame_base.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "hom/sys_opt/hom_sys_opt.h"

namespace hom {

namespace {

ui::UIWidget* Child(ui::UIWidget* panel, const std::string& name) { return panel ? panel->FindChild(name) : nullptr; }

// Without a function the context is cleared too, so the button keeps no pointer to an interface
// that has closed.
void SetRelease(ui::UIWidget* button, HOMGenUI* ui, ui::UIWidget::EventCallback::Function function)
{
    if (button)
        button->SetEventCallback(ui::kEventLmbRelease, function ? ui : nullptr, function);
}

// Without a policy object this is false, and the play panel's visibility is then left alone.
bool PanelShownWithUI()
{
    HOMSysOpt* policy = HOMSysOpt::Get();
    return policy && policy->GenUIShowsExtraWidget();
}

// Not idle, though a running end effect alone does not count: a press then
// finishes the effect.
bool Waits(HOMMinigameBase* minigame) { return !minigame->IsIdle() && !minigame->IsEndEffectActive(false); }

void CloseReleased(void* ui, int32_t event, ui::UIWidget* widget)
{
    static_cast<HOMGenUI*>(ui)->OnCloseClicked(event, widget);
}

void SkipReleased(void* ui, int32_t event, ui::UIWidget* widget)
{
    static_cast<HOMGenUI*>(ui)->OnSkipClicked(event, widget);
}

void ResetReleased(void* ui, int32_t event, ui::UIWidget* widget)
{
    static_cast<HOMGenUI*>(ui)->OnResetClicked(event, widget);
}

} // namespace

HOMGenUI::HOMGenUI(HOMRoom* uiRoom, ui::UIWidget* uiPanel) : HOMMinigameUIBase(uiRoom, uiPanel) {}

void HOMGenUI::Init()
{
    if (!panel)
        return;
    // Must be read before Setup shows the panel. A panel already visible here gives false, so
    // Close will not hide it.
    showsPanel_ = !panel->IsVisible();
    HOMSysOpt* policy = HOMSysOpt::Get();
    closeButton = Child(panel, policy ? policy->GetMinigameCloseName() : "minigame_close");
    skipButton = Child(panel, policy ? policy->GetMinigameSkipName() : "minigame_skip");
    resetButton = Child(panel, policy ? policy->GetMinigameResetName() : "minigame_reset");
    playPanel = Child(panel, policy ? policy->GetMinigamePanelName() : "panel_minigame");
    activeArea = Child(panel, policy ? policy->GetActiveAreaName() : "active_area");
    // The lookup asks for the progress kind, which is what makes the downcast valid.
    progressBar = static_cast<ui::UIProgress*>(panel->FindChildOfKind(
        policy ? policy->GetMinigameProgressName() : "minigame_progress", ui::UIProgress::kKind));
}

void HOMGenUI::Setup()
{
    // The flag can be true only if Init found a panel, so no null check is needed here.
    if (showsPanel_)
        panel->SetVisible(true);
    SetRelease(closeButton, this, &CloseReleased);
    SetRelease(skipButton, this, &SkipReleased);
    if (resetButton) {
        // A minigame that cannot reset gets a hidden button with its handler removed, which also
        // clears one left by an earlier Setup.
        const bool canReset = minigame && minigame->SupportsReset();
        resetButton->SetVisible(canReset);
        SetRelease(resetButton, this, canReset ? &ResetReleased : nullptr);
    }
    if (playPanel && PanelShownWithUI())
        playPanel->SetVisible(true);
    if (activeArea) {
        // The area's two opposite corners: a position of (50, 20) and a size of (300, 200) give
        // bounds from (50, 20) to (350, 220).
        boundsMin = activeArea->GetPos();
        boundsMax = activeArea->GetPos() + activeArea->GetSize();
    }
    UpdateProgressBar();
}

void HOMGenUI::Close()
{
    for (ui::UIWidget* button : {closeButton, skipButton, resetButton})
        SetRelease(button, this, nullptr);
    if (playPanel && PanelShownWithUI())
        playPanel->SetVisible(false);
    if (showsPanel_)
        panel->SetVisible(false);
    HOMMinigameUIBase::Close();
}

void HOMGenUI::SetControlsLocked(bool locked)
{
    // Unlocking does not force the skip button on: CanSkip still has to agree.
    if (skipButton)
        skipButton->SetActive(!locked && CanSkip());
    if (closeButton)
        closeButton->SetActive(!locked);
}

void HOMGenUI::OnItemCorrect(HOMItem* /*item*/) { UpdateProgressBar(); }

void HOMGenUI::OnItemWrong(HOMItem* /*item*/) { UpdateProgressBar(); }

void HOMGenUI::UpdateProgressBar()
{
    if (progressBar && minigame)
        progressBar->SetValue(minigame->GetProgress(nullptr, nullptr), true);
}

void HOMGenUI::ConfirmClose() { confirm_.Ask("txt_minigame_close_confirm", this, &HOMGenUI::CloseConfirmed); }

void HOMGenUI::ConfirmSkip() { confirm_.Ask("txt_skip_confirm", this, &HOMGenUI::SkipConfirmed); }

void HOMGenUI::OnCloseClicked(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    if (!minigame || !minigame->RequestClose(true))
        return;
    HOMSysOpt* policy = HOMSysOpt::Get();
    if (policy && policy->minigameConfirmsClose)
        ConfirmClose();
    else
        CloseNow();
}

// The prompt may have stayed open for a while, so the minigame can be gone or refuse by now; both
// are asked again.
void HOMGenUI::CloseConfirmed(void* self)
{
    auto* ui = static_cast<HOMGenUI*>(self);
    if (ui->minigame && ui->minigame->RequestClose(true))
        ui->CloseNow();
}

// Callers have checked the minigame. The hook runs before the closing flag is set and must leave
// the pointer in place, as it is used right after.
void HOMGenUI::CloseNow()
{
    OnClose();
    minigame->closing = true;
}

void HOMGenUI::OnSkipClicked(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    if (!minigame || minigame->initFailed || Waits(minigame))
        return;
    if (!minigame->TakesButtonClick())
        return;
    HOMSysOpt* policy = HOMSysOpt::Get();
    if (policy && policy->minigameConfirmsSkip)
        ConfirmSkip();
    else
        SkipNow();
}

// A minigame that finished or began closing behind the prompt must not be completed a second time.
void HOMGenUI::SkipConfirmed(void* self)
{
    auto* ui = static_cast<HOMGenUI*>(self);
    if (ui->minigame && !ui->minigame->done && !ui->minigame->closing)
        ui->SkipNow();
}

void HOMGenUI::SkipNow()
{
    OnSkip();
    minigame->CompleteBySkipButton();
}

void HOMGenUI::OnResetClicked(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    if (!minigame || minigame->initFailed)
        return;
    // A press during the end effect finishes the effect and resets nothing, so CanReset is
    // consulted only when no effect runs.
    const bool effect = minigame->IsEndEffectActive(false);
    if (!effect && !minigame->CanReset())
        return;
    if (effect) {
        minigame->FinishEndEffect(true);
        return;
    }
    if (minigame->done || minigame->closing)
        return;
    OnReset();
    minigame->Reset(nullptr);
}

void HOMSimonSaysUI::ShowMessage(const std::u16string& text, const std::u16string& caption)
{
    // The prompt takes the caption before the text, the reverse of this method's parameters. The
    // empty callback means nobody is told when it is dismissed.
    gameflow::UIPopupManager::Get().ShowPrompt(caption, text, u"OK_TXT", gameflow::UIPopupManager::Callback(), false,
                                               true, true);
}

} // namespace hom
