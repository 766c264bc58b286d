#pragma once
// The hidden-object guide under test: a story of three chapters with
// checkpoints, a save store with a profile, a policy object, the guide's
// screens on small in-memory panels shown through the popup manager, and a
// guide whose active room (and the room beneath it) the test sets. Each
// test puts its own guide entries.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/guide/hom_strategy_guide.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_clock.h"

namespace guidetest {

constexpr float kFrame = 1.0f / 30.0f;

class Policy : public hom::HOMSysOpt {
public:
    bool GuideUsesCheckpoints() override { return checkpoints; }
    bool checkpoints = false;
};

// The room lookup is the test's: "" is no active room.
class TestGuide : public hom::HOMStrategyGuide {
public:
    ~TestGuide() override
    {
        if (IsOpen())
            Close();
    }
    std::string GetRoomName(bool bottom) override { return bottom && !below.empty() ? below : room; }
    bool UseLinearSearch() override { return linear; }
    bool LinearSearchBackwards() override { return backwards; }

    std::string room;
    std::string below; // the room the active one was opened over
    bool linear = false;
    bool backwards = true;
};

// The save layout of the game: each profile in a chunk.
class Store : public HOMGameRMS {
public:
    explicit Store(const std::string& folder) : HOMGameRMS(folder, "save.dat") { Load(); }
    bool UsesChunkedLayout() const override { return true; }
};

class GuideTest : public ::testing::Test {
protected:
    GuideTest();
    ~GuideTest() override;

    // The guide's entries, read as the program reads its table.
    void PutEntries(const std::string& rows);
    // The chapter the profile stands in.
    void SetChapter(const std::string& chapter);
    void Frame();
    // The guide opened where the test's room is; what it shows afterwards.
    std::string OpenWhereThePlayerIs();
    // "toc", "page:<entry>" or "popup:<argument>" of the top shown screen;
    // "" with none.
    std::string TopScreen();
    std::string LastAccess();

    testkit::TestClock clock_;
    testkit::ScopedProcessClock processClock_{clock_};
    testkit::TempDir dir_;
    Policy policy_;
    std::unique_ptr<Store> store_;
    TestGuide guide_;
    testkit::LogCapture log_;
};

} // namespace guidetest
