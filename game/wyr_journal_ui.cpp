/*
 * Connects the play screen's button to the journal and fills the journal with its tabs.
 */
#include "game/wyr_journal_ui.h"

#include "engine/gameflow/ui_state.h"
#include "hom/journal/hom_journal_flip_tab.h"
#include "hom/sys_opt/hom_sys_opt.h"

void WyrJournalUI::BindOpenButton(gameflow::GameState* play)
{
    // A null state or one that is no UIState casts to null, and then nothing is bound.
    auto* screen = dynamic_cast<gameflow::UIState*>(play);
    ui::UIWidget* button = screen ? screen->FindWidget(kOpenButton) : nullptr;
    if (button)
        button->SetEventCallback(ui::kEventLmbRelease, nullptr, [](void*, int32_t, ui::UIWidget*) {
            // The journal is looked up at the click, so it need not exist yet when the button is
            // bound.
            if (hom::HOMJournalUI* journal = hom::HOMJournalUI::Get())
                journal->Open("", -1);
        });
}

void WyrJournalUI::CreateTabs()
{
    tabs.push_back(new hom::HOMJournalStoryTabFlipUI(panel));
    hom::HOMSysOpt* policy = hom::HOMSysOpt::Get();
    if (policy && policy->HasJournalGoalsTab())
        tabs.push_back(new WyrJournalGoalsTabUI(panel));
}
