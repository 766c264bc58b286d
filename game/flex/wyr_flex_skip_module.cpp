/*
 * Fits the skip button to the difficulty. The charge time joins a tunable with a profile variable,
 * and where skipping is refused a second widget appears whose clicks feed an achievement counter.
 * Bind finds that widget, Activate arms it and Deactivate disarms it.
 */
#include "game/flex/wyr_flex_skip_module.h"

#include <algorithm>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "game/data/wyr_game_rms.h"
#include "game/data/wyr_tunables.h"
#include "hom/minigames/flexui/flexui_module_factory.h"
#include "hom/save/hom_game_rms.h"

void WyrFlexUISkipModule::Register()
{
    hom::HOMFlexUIModuleFactory::Instance().Register(kKey, &hom::MakeFlexUIModule<WyrFlexUISkipModule>, true);
}

// Easy (0) and medium (1) pass, 2 and above do not; without a store the difficulty reads 0, so
// skipping is allowed.
bool WyrFlexUISkipModule::IsSkipAllowed() { return WyrGameRMS::CurrentDifficulty() < WyrGameRMS::kHardDifficulty; }

float WyrFlexUISkipModule::GetChargeTime()
{
    const HOMGameRMS* store = HOMGameRMS::Get();
    const int32_t extra = store && store->GetCurrentProfile() ? store->GetIntVar(kExtraTimeVariable) : 0;
    // A timer of 15 and a variable of 10 give 25 seconds; a negative variable counts as 0 and
    // cannot shorten the charge.
    return WyrTunables::GetSkipTimer() + static_cast<float>(std::max(extra, 0));
}

void WyrFlexUISkipModule::Bind(ui::UIWidget* panel)
{
    HOMFlexUISkipModule::Bind(panel);
    noSkip = panel ? owner->RegisterWidget(panel->FindChild(kNoSkipWidget)) : nullptr;
}

void WyrFlexUISkipModule::Activate()
{
    HOMFlexUISkipModule::Activate();
    if (!noSkip)
        return;
    const bool refused = !IsSkipAllowed();
    // Set both ways, so that a widget shown on hard is hidden again after a change to an easier
    // difficulty.
    noSkip->SetVisible(refused);
    if (refused)
        noSkip->SetEventCallback<&WyrFlexUISkipModule::OnNoSkipClick>(ui::kEventLmbRelease, this);
}

void WyrFlexUISkipModule::Deactivate()
{
    HOMFlexUISkipModule::Deactivate();
    // Cleared whatever the difficulty is now, since it may have changed since Activate and the
    // callback holds a pointer to this module.
    if (noSkip)
        noSkip->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
}

void WyrFlexUISkipModule::OnNoSkipClick(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    GameApp* app = GameApp::Get();
    if (Achievements* achievements = app ? app->achievements.get() : nullptr)
        achievements->IncCounter(kNoSkipCounter);
}
