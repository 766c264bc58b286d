// The game program's entry, run in the program folder with the window
// offscreen: it starts, runs frames until a quit arrives as the system
// sends one, and shuts down cleanly.
#include <SDL2/SDL.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/flow_link.h"
#include "engine/app/game_application.h"
#include "engine/app/window_handler.h"
#include "engine/camera/fb_camera.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/util/log.h"
#include "game/app/wyr_entry.h"
#include "platform/win32/single_instance.h"
#include "tests/support/log_capture.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

// Stands in for the game flow manager's frame: counts the frames and, at
// the frame asked for, pushes a quit event into the system's queue. The
// manager's shut-down still runs, so the states the game registered go.
class FrameCounter : public app::FlowLink {
public:
    explicit FrameCounter(int quitAt) : quitAt_(quitAt) {}
    void Tick() override
    {
        if (frames == 0 && WindowHandler::Get()) {
            width = WindowHandler::Get()->windowWidth;
            height = WindowHandler::Get()->windowHeight;
        }
        if (++frames == quitAt_) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }

    void Shutdown() override { gameflow::GameFlowManager::Get().Shutdown(); }

    int frames = 0;
    int32_t width = 0, height = 0;

private:
    int quitAt_;
};

// The game's first state as a test registers it: it draws real frames
// with the application's camera and, at the frame asked for, quits. What it
// saw outlives it.
struct FirstStateSeen {
    int prepared = 0;
    int ticks = 0;
    int presented = 0;
    bool deleted = false;
};

class FirstState : public gameflow::GameState {
public:
    FirstState(int quitAt, FirstStateSeen& seen) : quitAt_(quitAt), seen_(seen) {}
    ~FirstState() override { seen_.deleted = true; }
    void Prepare() override { ++seen_.prepared; }
    void Tick(float dt) override
    {
        GameState::Tick(dt);
        if (++seen_.ticks == quitAt_) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
    bool Render() override
    {
        camera::FbCamera* frame = GameApp::Get()->camera.get();
        if (!frame || !frame->Begin(true))
            return false;
        frame->End();
        seen_.presented += frame->Present();
        return true;
    }

private:
    int quitAt_;
    FirstStateSeen& seen_;
};

class WyrEntryTest : public ::testing::Test {
protected:
    WyrEntryTest()
    {
        mkdir(dir_.Join("data").c_str(), 0700);
        mkdir(dir_.Join("run").c_str(), 0700);
    }
    ~WyrEntryTest() override
    {
        app::FlowLink::Install(nullptr);
        // A run whose frames went to a stand-in leaves the game's states
        // registered with the manager.
        gameflow::GameFlowManager::Get().Shutdown();
        util::Log::Instance().Close();
    }

    static constexpr const char* kFolder = "data/Quillfen/Emberlorn_Veils_of_Amber_CE";
    std::string LogFile() const { return std::string(kFolder) + "/emberlorn3.log"; }

    testkit::TempDir dir_;
    testkit::ScopedEnv data_{"XDG_DATA_HOME", dir_.Join("data").c_str()};
    testkit::ScopedEnv runtime_{"XDG_RUNTIME_DIR", dir_.Join("run").c_str()};
    testkit::WorkingFolder cwd_{QUILLFEN_BIN_DIR};
};

TEST_F(WyrEntryTest, RunsFramesUntilAQuitAndShutsDownCleanly)
{
    // The first run finds no save file and says so; the second reads the
    // one the first wrote at exit and has nothing to complain about.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        FrameCounter flow(300);
        app::FlowLink::Install(&flow);
        testkit::LogCapture capture;
        EXPECT_EQ(WyrMain({}), 0);
        gameflow::GameFlowManager::Get().Shutdown();
        EXPECT_EQ(flow.frames, 300) << "no frame runs after the quit";
        for (const testkit::LogCapture::Line& line : capture.Lines())
            if (run == 1 || line.text.find("Savegame doesn't exist. Recreating!") == std::string::npos) {
                EXPECT_GT(line.level, util::MSG_ERROR) << line.text;
            }
        EXPECT_TRUE(capture.Contains("Graphics shutdown", util::MSG_INIT));
        const std::string log = dir_.ReadFile(LogFile());
        EXPECT_NE(log.find("Logfile created"), std::string::npos);
        EXPECT_NE(log.find("Graphics shutdown"), std::string::npos);
    }
}

TEST_F(WyrEntryTest, TheGameRunsItsFirstStateThroughTheFlowManager)
{
    FirstStateSeen seen;
    gameflow::GameFlowManager::Get().AddState("loading", new FirstState(60, seen));
    testkit::LogCapture capture;
    EXPECT_EQ(WyrMain({}), 0);
    EXPECT_EQ(seen.prepared, 1);
    EXPECT_EQ(seen.ticks, 60) << "no frame runs after the quit";
    EXPECT_EQ(seen.presented, 60) << "each of its frames is drawn";
    EXPECT_TRUE(seen.deleted) << "the shut-down deletes the states";
    EXPECT_EQ(capture.Count("Entering game state loading", util::MSG_COMMENT), 1);
    EXPECT_EQ(capture.Count("Exiting game state loading", util::MSG_COMMENT), 1);
    EXPECT_TRUE(capture.Contains("Gameflow manager shutdown", util::MSG_INIT));
}

TEST_F(WyrEntryTest, SizeOnTheCommandLine)
{
    struct Case {
        std::vector<std::string> arguments;
        int32_t width, height;
        bool complaint;
    };
    const Case cases[] = {
        {{"-size", "800", "600"}, 800, 600, false},
        {{"-size", "0", "600"}, 1024, 768, false}, // not a size: the desktop decides
        {{"-size", "wide"}, 1024, 768, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        FrameCounter flow(1);
        app::FlowLink::Install(&flow);
        testkit::LogCapture capture;
        EXPECT_EQ(WyrMain(c.arguments), 0);
        EXPECT_EQ(flow.width, c.width);
        EXPECT_EQ(flow.height, c.height);
        EXPECT_EQ(capture.Contains("Invalid command line parameters!!"), c.complaint);
    }
}

TEST_F(WyrEntryTest, SecondCopyEndsAtOnce)
{
    platform::InstanceLock::Outcome outcome;
    const auto first = platform::InstanceLock::Acquire(kWyrTitle, &outcome);
    ASSERT_NE(first, nullptr);
    FrameCounter flow(1);
    app::FlowLink::Install(&flow);
    testkit::LogCapture capture;
    EXPECT_EQ(WyrMain({}), 1);
    EXPECT_TRUE(capture.Contains("Already one instance of game running!", util::MSG_FATAL));
    EXPECT_FALSE(capture.Contains("DX9 found"));
    EXPECT_EQ(flow.frames, 0);
}

TEST_F(WyrEntryTest, ARefusedSecondCopyLeavesTheRunningCopysLogAlone)
{
    platform::InstanceLock::Outcome outcome;
    const auto first = platform::InstanceLock::Acquire(kWyrTitle, &outcome);
    ASSERT_NE(first, nullptr);
    const std::string running = "The running copy's lines\n";
    mkdir(dir_.Join("data/Quillfen").c_str(), 0700);
    mkdir(dir_.Join(kFolder).c_str(), 0700);
    dir_.WriteFile(LogFile(), running);
    FrameCounter flow(1);
    app::FlowLink::Install(&flow);
    EXPECT_EQ(WyrMain({}), 1);
    EXPECT_EQ(dir_.ReadFile(LogFile()), running);
}

} // namespace
