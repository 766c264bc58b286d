/*
 * Extends the engine's settings screens with a difficulty button and a second test sound. One
 * private rule decides both whether the button shows and whether a click on it does anything.
 */
#include "game/popups/wyr_game_settings.h"

#include "engine/gameflow/game_flow_manager.h"
#include "game/popups/wyr_difficulty_ui.h"
#include "game/states/wyr_main_menu_state.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/save/hom_game_rms.h"

bool WyrGameSettings::IsInMainMenu()
{
    return gameflow::GameFlowManager::Get().GetCurrentStateName() == WyrMainMenuState::kName;
}

bool WyrGameSettings::MayChangeDifficulty()
{
    const HOMGameRMS* store = HOMGameRMS::Get();
    // Without a store the answer is no, so the button stays hidden.
    return store && store->GetIntVar(kGamesStartedVariable) > 0 && IsInMainMenu();
}

void WyrGameSettings::SetupSettingsScreen(ui::UIWidget* popup, bool bind)
{
    if (ui::UIWidget* button = popup ? popup->FindChild(kDifficultyButton) : nullptr) {
        // The handler is bound only on request, while the visibility is worked out at each call,
        // since the state and the count of games may have changed in between.
        if (bind)
            button->SetEventCallback<&WyrGameSettings::OnChangeDifficulty>(ui::kEventLmbRelease, this);
        button->SetVisible(MayChangeDifficulty());
    }
    GameSettings::SetupSettingsScreen(popup, bind);
}

void WyrGameSettings::PlaySoundTest(int32_t event, ui::UIWidget* widget)
{
    // The engine's own test still runs; the game's sound is played in addition to it.
    GameSettings::PlaySoundTest(event, widget);
    hom::HOMAudioManager::Get().PlaySoundAtVolume(kTestSound, 1.0f);
}

// The rule is asked again at the click, because the button's visibility dates from the last setup
// of the screen.
void WyrGameSettings::OnChangeDifficulty(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    // Through the popup's own show, which reads "change" and so only
    // changes the level of the game under way.
    if (MayChangeDifficulty())
        hom::HOMPopupContainer::Get().Show(kDifficultyPopup, WyrDifficultyUI::kChangeArgument, nullptr);
}
