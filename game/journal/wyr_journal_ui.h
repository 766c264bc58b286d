#pragma once
// The game's journal screen: the story tab turns its pages as a book does,
// beside the goals tab and the characters tab. Opening and closing it is
// heard; whatever it was asked, it opens at its first tab. Closing it, and
// every entry the story writes in it, has the play screen's journal button
// look again at what is new. The play screen's journal button opens it.
#include <string>

#include "hom/journal/hom_journal_ui.h"

namespace hom {
struct JournalInfo;
}

class WyrJournalUI : public hom::HOMJournalUI {
public:
    static constexpr const char* kOpenButton = "JournalBtn";
    static constexpr const char* kOpenSound = "journal_open";
    static constexpr const char* kCloseSound = "journal_close";
    static constexpr const char* kNotification = "NotifyUpdateJournal";

    void Open(const std::string& tabName, int32_t index) override;
    void Close() override;
    std::string GetLayoutName() override { return "journal"; }
    // The framework's loading, then the journal's notification.
    void Load() override;
    // Story, goals and characters, in this order.
    void CreateTabs() override;

private:
    static void OnJournalUpdated(hom::JournalInfo* record, void* user);
};
