#pragma once
// The journal screen under test: a journal table (six, three and one
// entries), a test screen file loaded as the screen's popup, a goal table
// whose states follow keywords, a profile whose subgame has a journal, and
// the program's clock and frame timer on a test clock. The policy object
// makes the screen with the animated story tab (or the plain one) and,
// when asked, the goals tab; its developer switches turn the developer
// menu on.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "hom/journal/hom_journal.h"
#include "hom/journal/hom_journal_ui.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_clock.h"

namespace jscreen {

constexpr float kFrame = 1.0f / 30.0f;

class Policy : public hom::HOMSysOpt {
public:
    hom::HOMJournalUI* CreateJournalUI() override;
    bool HasJournalGoalsTab() override { return goalsTab; }
    bool IsDeveloperMode() override { return developer; }
    bool UsesDebugMenu() override { return developer; }

    bool goalsTab = false;
    bool developer = false;
    bool flipTab = true;
    bool flipOnShow = false;
    std::string flipStyle = "book";
};

class ScreenTest : public ::testing::Test {
protected:
    ScreenTest();
    ~ScreenTest() override;

    // The screen, made as the program makes it.
    hom::HOMJournalUI& Screen();
    hom::HOMJournal& Journal() { return *hom::HOMJournal::GetCurrent(); }
    // One frame of the program: the clock and the frame timer on by one
    // frame, then the engine's popups and the overlay stack, which ticks
    // the shown screen.
    void Frame();
    // Frames until the test holds, at most `limit`; whether it held.
    template <typename Test> bool FramesUntil(const Test& test, int limit = 600)
    {
        for (int i = 0; i < limit; ++i) {
            if (test())
                return true;
            Frame();
        }
        return test();
    }
    // The screen opened where the journal stands, shown by the next frame.
    void OpenScreen();
    // A left-button release on the panel's widget, as a click ends.
    void Click(const std::string& widget);
    ui::UIWidget* Widget(const std::string& name);
    std::string Text(const std::string& name);
    bool Shown() { return Screen().IsPanelVisible(); }

    testkit::TestClock clock_;
    testkit::ScopedProcessClock processClock_{clock_};
    testkit::TempDir dir_;
    Policy policy_;
    std::unique_ptr<HOMGameRMS> store_;
    testkit::LogCapture log_;
};

} // namespace jscreen
