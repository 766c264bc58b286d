#pragma once
// The journal under test: one journal table for the whole program (a record
// of six entries, one of three, one without groups and one whose name fills
// its saved field), the layouts "clue" and "ledger" under a journal panel
// loaded once, and a screen that hands the journal that panel.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/journal/hom_journal.h"
#include "hom/journal/hom_journal_page.h"
#include "hom/journal/hom_journal_screen_links.h"
#include "tests/support/log_capture.h"

namespace ui {
class UIWidget;
}

namespace journaltest {

// A name of 250 bytes: its saved field has no room for the terminator.
std::string LongName();

// The panel every test's screen shows: "title", "body", "image",
// "caption" and "layouts" with the two layouts in it. Loaded once, with
// the layout set, and kept to the end of the program as the journal
// screen's panel is kept to the end of the game.
ui::UIWidget* JournalPanel();

class TestScreen : public hom::JournalScreenLinks {
public:
    ui::UIWidget* GetPanel() override { return panel; }
    bool IsPanelVisible() override { return visible; }
    void Open(const std::string& page, int32_t index) override { opened.push_back(page + ":" + std::to_string(index)); }

    ui::UIWidget* panel = nullptr;
    bool visible = false;
    std::vector<std::string> opened;
};

// The states of a page's entries.
std::vector<int32_t> States(const hom::HOMJournalPage* page);
// The text a widget of the panel was given.
std::string TextOf(const std::string& widget);

class JournalTest : public ::testing::Test {
protected:
    JournalTest();
    ~JournalTest() override;

    hom::HOMJournal journal;
    TestScreen screen;
    testkit::LogCapture log;
};

} // namespace journaltest
