/*
 * Turns a click on a level into variables of the profile. OnShow resets the box and the
 * description and sets the mode from the popup's text; Choose reads that mode later, when a button
 * is released. In change mode Choose only records the new level. Otherwise it writes the level and
 * the achievements switch and then calls StartNewGame, which reads the switch back from the
 * profile, so the writing has to come first.
 */
#include "game/popups/wyr_difficulty_ui.h"

#include <vector>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_auto_arrange.h"
#include "engine/ui/widgets/ui_check_box.h"
#include "engine/util/string_utils.h"
#include "game/states/wyr_main_menu_state.h"

namespace {

bool CollectorsEdition()
{
    const GameApp* app = GameApp::Get();
    return app && app->IsCollectorsEdition();
}

ui::UICheckBox* AsBox(ui::UIWidget* widget) { return dynamic_cast<ui::UICheckBox*>(widget); }

} // namespace

WyrDifficultyUI::WyrDifficultyUI()
{
    for (ui::UIWidget** slot : {&easy, &normal, &hard, &description, &achievementsBox})
        widgetRefs_.Watch(slot);
}

void WyrDifficultyUI::OnLoaded(ui::UIWidget* root)
{
    easy = root->FindChild("DIFF_EASY");
    normal = root->FindChild("DIFF_NORMAL");
    hard = root->FindChild("DIFF_HARD");
    description = root->FindChild("desc_txt");
    achievementsBox = root->FindChild("enable_achievements");
    if (easy)
        easy->SetEventCallback(ui::kEventLmbRelease, this,
                               [](void* self, int32_t, ui::UIWidget*) { static_cast<WyrDifficultyUI*>(self)->OnEasy(); });
    if (normal)
        normal->SetEventCallback(ui::kEventLmbRelease, this, [](void* self, int32_t, ui::UIWidget*) {
            static_cast<WyrDifficultyUI*>(self)->OnNormal();
        });
    if (hard)
        hard->SetEventCallback(ui::kEventLmbRelease, this,
                               [](void* self, int32_t, ui::UIWidget*) { static_cast<WyrDifficultyUI*>(self)->OnHard(); });
    if (description)
        description->SetText("");
    if (ui::UICheckBox* box = AsBox(achievementsBox))
        box->SetChecked(true);
    // The buttons the layout has share the row evenly.
    std::vector<ui::UIWidget*> buttons;
    for (ui::UIWidget* button : {easy, normal, hard})
        if (button)
            buttons.push_back(button);
    ui::UIAutoArrange& arrange = ui::UIAutoArrange::Get();
    arrange.Define(kName, ui::UIAutoArrange::kMiddle, ui::UIAutoArrange::kHorz);
    arrange.AddWidgets(kName, buttons, true);
}

bool WyrDifficultyUI::OnShow(const std::string& text, void*)
{
    ui::UIAutoArrange::Get().Arrange(kName);
    if (description)
        description->SetText("");
    // The box is ticked again at each show, so a tick removed in an earlier show does not carry
    // over.
    if (achievementsBox) {
        achievementsBox->SetVisible(CollectorsEdition());
        if (ui::UICheckBox* box = AsBox(achievementsBox))
            box->SetChecked(true);
    }
    // Set at each show, since the same object serves both uses: a new game opened after a change
    // from the settings must not count as another change.
    changeMode = util::EqualsNoCase(text, kChangeArgument);
    return true;
}

void WyrDifficultyUI::Tick(float)
{
    if (!description)
        return;
    // A button the layout lacks is null and counts as not under the pointer.
    const auto over = [](const ui::UIWidget* button) {
        return button && button->GetMouseState() != ui::UIWidget::kMouseNone;
    };
    // The first match wins, and with no button under the pointer the key is empty, which blanks
    // the line.
    const char* key = over(normal) ? "DIFF_NORMAL_DESC" : over(easy) ? "DIFF_EASY_DESC" : over(hard) ? "DIFF_HARD_DESC" : "";
    if (description->GetText() != key)
        description->SetText(key);
}

void WyrDifficultyUI::Choose(int32_t difficulty)
{
    // The popup closes before the profile is looked up, so without a profile it still goes away,
    // but nothing is stored and no game starts.
    Hide();
    GameRMS* store = GameApp::GetRMS();
    if (!store || !store->GetCurrentProfile())
        return;
    if (changeMode) {
        const int32_t old = store->GetIntVar(kDifficultyVar);
        // Choosing the level already set is no change and leaves the count alone.
        if (old == difficulty)
            return;
        // Only the first change keeps the level the game began on.
        if (store->GetIntVar(kChangeCountVar) == 0)
            store->SetIntVar(kFirstDifficultyVar, old);
        // The count rises only after the test above has read it. Going from level 1 to 2 and then
        // to 0 stores 1 as the first level and a count of 1, then leaves that 1 in place and ends
        // with a count of 2 and level 0.
        store->AddIntVar(kChangeCountVar, 1);
        store->SetIntVar(kDifficultyVar, difficulty);
        return;
    }
    store->SetIntVar(kDifficultyVar, difficulty);
    // Off unless the collector's edition shows a ticked box: a ticked box stores 0, while a
    // cleared or absent box or another edition stores 1.
    bool achievementsOff = true;
    if (CollectorsEdition())
        if (const ui::UICheckBox* box = AsBox(achievementsBox))
            achievementsOff = !box->IsChecked();
    store->SetIntVar(kAchievementsOffVar, achievementsOff ? 1 : 0);
    StartNewGame();
}

void WyrDifficultyUI::StartNewGame()
{
    GameApp* app = GameApp::Get();
    // Outside the collector's edition the achievements' own flag is left as it was.
    if (app && app->IsCollectorsEdition() && app->achievements)
        if (const GameRMS* store = GameApp::GetRMS())
            app->achievements->disabled = store->GetIntVar(kAchievementsOffVar) >= 1;
    auto* menu = dynamic_cast<WyrMainMenuState*>(gameflow::GameFlowManager::Get().Find(WyrMainMenuState::kName));
    // Once the clip has been started this must not start play as well. Without a menu state, or
    // when no clip starts, play begins here at once.
    if (menu && menu->PlayStartVideo())
        return;
    StartMainGame(true);
}
