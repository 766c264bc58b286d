// What every tab of the journal screen shares: its page area, tab button
// and close button, and the switch and close requests they make.
#include "hom/journal/hom_journal_ui.h"

namespace hom {

HOMJournalTabUI::HOMJournalTabUI(ui::UIWidget* screenPanel) : panel(screenPanel) {}

HOMJournalTabUI::~HOMJournalTabUI()
{
    // The callbacks hold a pointer to this tab, so a click after its deletion would call into
    // freed memory. The panel's widgets must therefore outlive the tab.
    for (ui::UIWidget* widget : hooked_)
        widget->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
}

// The entry is ignored here; a tab that can open at an entry handles it in its override.
void HOMJournalTabUI::Show(const std::string&, int32_t)
{
    if (pageArea)
        pageArea->SetVisible(true);
    if (button && HidesOwnButton())
        button->SetVisible(false);
}

void HOMJournalTabUI::Hide()
{
    ReleaseResources(true);
    if (pageArea)
        pageArea->SetVisible(false);
    if (button && HidesOwnButton())
        button->SetVisible(true);
}

void HOMJournalTabUI::BindWidgets()
{
    if (!panel)
        return;
    pageArea = panel->FindChild(GetPageAreaName());
    button = panel->FindChild(GetButtonName());
    closeButton = panel->FindChild(GetCloseButtonName());
    Hook<&HOMJournalTabUI::OnButtonEvent>(button, this);
    Hook<&HOMJournalTabUI::OnCloseEvent>(closeButton, this);
}

// Only files the request; the switch itself happens in the screen's Update.
void HOMJournalTabUI::OnTabButton()
{
    if (HOMJournalUI* screen = HOMJournalUI::Get())
        screen->SetPendingTab(this);
}

void HOMJournalTabUI::OnClose()
{
    HOMJournalUI* screen = HOMJournalUI::Get();
    if (!screen)
        return;
    // The current tab is asked, whichever tab's button was clicked. A refused close is dropped and
    // not remembered, so it takes another click.
    HOMJournalTabUI* current = screen->GetCurrentTab();
    if (current && current->IsBusy())
        return;
    screen->Close();
}

} // namespace hom
