/*
 * Puts sounds around the base screen's opening and closing, builds the three tabs, and sends both
 * closing and journal-update notifications through one helper that asks the play screen to refresh
 * its journal button.
 */
#include "game/journal/wyr_journal_ui.h"

#include "game/hud/wyr_game_ui.h"
#include "game/journal/wyr_journal_character_tab.h"
#include "game/journal/wyr_journal_goals_tab.h"
#include "game/journal/wyr_journal_story_tab.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/journal/hom_journal_notify.h"

namespace {

// Without the play screen there is no button to refresh.
void RefreshJournalButton()
{
    if (WyrGameUI* hud = WyrGameUI::Get())
        hud->RequestJournalRefresh();
}

} // namespace

void WyrJournalUI::Open(const std::string&, int32_t)
{
    hom::HOMAudioManager::Get().PlaySoundAtVolume(kOpenSound, 1.0f);
    // The caller's tab name and index are not passed on.
    HOMJournalUI::Open("", -1);
}

void WyrJournalUI::Close()
{
    RefreshJournalButton();
    hom::HOMAudioManager::Get().PlaySoundAtVolume(kCloseSound, 1.0f);
    HOMJournalUI::Close();
}

void WyrJournalUI::Load()
{
    HOMJournalUI::Load();
    // The callback is static and gets a null user pointer, so it depends on no journal screen; it
    // finds the play screen through WyrGameUI::Get().
    hom::HOMJournalNotify::Register(kNotification, &OnJournalUpdated, nullptr, true);
}

void WyrJournalUI::OnJournalUpdated(hom::JournalInfo*, void*) { RefreshJournalButton(); }

void WyrJournalUI::CreateTabs()
{
    tabs.push_back(new WyrJournalStoryTabUI(panel));
    tabs.push_back(new WyrJournalGoalsTabUI(panel));
    tabs.push_back(new WyrJournalCharacterTabUI(panel));
}
