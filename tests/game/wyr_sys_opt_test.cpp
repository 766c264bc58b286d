// The game's policy object through the program's own start: made before the
// application, its data stages run at start-up and when loading is done,
// the demo's design tables are read then, and it ends after the application.
#include <SDL2/SDL.h>
#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "game/wyr_entry.h"
#include "hom/hom_sys_opt.h"
#include "tests/support/log_capture.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

// Quits once the loading has handed over to the title.
void QuitWhenLoaded(int32_t /*level*/, const char* text, void* /*user*/)
{
    if (std::string(text).find("Entering game state title") == std::string::npos)
        return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

class WyrSysOptTest : public ::testing::Test {
protected:
    WyrSysOptTest()
    {
        mkdir(dir_.Join("data").c_str(), 0700);
        mkdir(dir_.Join("run").c_str(), 0700);
        util::Log::Instance().AddListener(&QuitWhenLoaded, nullptr);
    }
    ~WyrSysOptTest() override
    {
        util::Log::Instance().RemoveListener(&QuitWhenLoaded);
        util::Log::Instance().Close();
    }

    testkit::TempDir dir_;
    testkit::ScopedEnv data_{"XDG_DATA_HOME", dir_.Join("data").c_str()};
    testkit::ScopedEnv runtime_{"XDG_RUNTIME_DIR", dir_.Join("run").c_str()};
    testkit::WorkingFolder cwd_{QUILLFEN_BIN_DIR};
};

TEST_F(WyrSysOptTest, TheDemosDesignTablesAreReadWhenLoadingIsDone)
{
    testkit::LogCapture capture;
    EXPECT_EQ(WyrMain({}), 0);
    EXPECT_TRUE(capture.Contains("Loaded 0/0 scripts with 0 errors", util::MSG_COMMENT)) << capture.All();
    EXPECT_TRUE(capture.Contains("Design tables read: 6 items, 3 rooms", util::MSG_INIT)) << capture.All();
    EXPECT_FALSE(capture.Contains("Unable to load Script from infos/")) << capture.All();
    EXPECT_FALSE(capture.Contains("Duplicate named set entry")) << capture.All();
    EXPECT_FALSE(capture.Contains("Room enter keyword")) << capture.All();
    EXPECT_EQ(hom::HOMSysOpt::Get(), nullptr) << "the entry deletes the policy object at the end";
}

} // namespace
