// The game's flex interface as the interface factory makes it under
// "flexui": its host is the panel the minigame's row names; one hidden when
// taken shows while the interface serves its minigame and hides when it
// closes, one shown by others stays shown, and without one the interface
// says so and builds nothing.
#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/ui_widget.h"
#include "engine/script/script_constants.h"
#include "game/flex/wyr_flex_hint_msg_module.h"
#include "game/flex/wyr_flex_skip_time_module.h"
#include "game/flex/wyr_flex_skip_module.h"
#include "game/flex/wyr_flex_ui.h"
#include "game/data/wyr_game_rms.h"
#include "game/app/wyr_sys_opt.h"
#include "hom/minigames/hom_minigame_ui_factory.h"
#include "hom/tables/minigames/flex_ui_data.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

class WyrFlexUITest : public ::testing::Test {
protected:
    WyrFlexUITest()
    {
        files.Put(hom::GenFlexUIData::kFile, testkit::ReadDemoFile(hom::GenFlexUIData::kFile));
        WyrFlexUI::Register();
        WyrFlexUISkipModule::Register();
        WyrFlexUISkipTimeModule::Register();
        WyrFlexUIHintMsgModule::Register();
        host.Init("desk_cards", math::Vec2(), math::Vec2(1.0f, 1.0f));
        auto* close = new ui::UIWidget();
        close->Init("minigame_close", math::Vec2(), math::Vec2(0.1f, 0.1f));
        host.AddChild(close);
    }
    std::unique_ptr<hom::HOMMinigameUIBase> Make(ui::UIWidget* panel)
    {
        return std::unique_ptr<hom::HOMMinigameUIBase>(
            hom::HOMMinigameUIFactory::Instance().Create("FLEXUI[desk_cards]", nullptr, panel, true));
    }

    testkit::MemoryScriptSource files;
    ui::UIWidget host;
};

TEST_F(WyrFlexUITest, TheHostShowsWhileTheInterfaceServesUnlessOthersShowedIt)
{
    for (const bool hiddenAtFirst : {true, false}) {
        SCOPED_TRACE(testing::Message() << "hidden when taken " << hiddenAtFirst);
        host.SetVisible(!hiddenAtFirst);
        std::unique_ptr<hom::HOMMinigameUIBase> made = Make(&host);
        auto* flex = dynamic_cast<WyrFlexUI*>(made.get());
        ASSERT_NE(flex, nullptr);
        EXPECT_EQ(flex->panel, &host);
        ASSERT_EQ(flex->Modules().size(), 6u)
            << "the row's close button, skip, progress bar, counter, skip time and hint line";
        EXPECT_NE(dynamic_cast<WyrFlexUISkipModule*>(flex->Modules()[1]), nullptr) << "the game's own skip";
        flex->Setup();
        EXPECT_TRUE(host.IsVisible());
        flex->Close();
        EXPECT_EQ(host.IsVisible(), !hiddenAtFirst);
    }
}

TEST_F(WyrFlexUITest, WithoutAHostPanelTheInterfaceSaysSoAndBuildsNothing)
{
    testkit::LogCapture log;
    std::unique_ptr<hom::HOMMinigameUIBase> made = Make(nullptr);
    auto* flex = dynamic_cast<WyrFlexUI*>(made.get());
    ASSERT_NE(flex, nullptr);
    EXPECT_EQ(log.Count("Failed to obtain a free panel for initializing genflexui modules!!"), 1) << log.All();
    EXPECT_TRUE(flex->Modules().empty());
    flex->Setup();
    flex->Close();
}

} // namespace

namespace {

// A loaded store with one player, the skip's tunables of the test; the
// folder's tunables come back afterwards.
class WyrFlexSkipTest : public ::testing::Test {
protected:
    WyrFlexSkipTest()
    {
        files.Put("infos/constants.lua", "Constants = { { Name = 'SKIP_TIMER_EASY', Data = 15 },"
                                         " { Name = 'SKIP_TIMER_HARD', Data = 30 } }");
        script::ScriptConstants::Instance().LoadData();
        WyrFlexUI::Register();
        store.Load();
        EXPECT_TRUE(store.AddProfile("Ann", "english", ""));
    }
    ~WyrFlexSkipTest() override { script::ScriptConstants::Instance().LoadData(); }

    testkit::MemoryScriptSource files;
    testkit::TempDir dir;
    WyrGameRMS store{dir.Path() + "/", "wyr_test.rms"};
    WyrSysOpt policy; // no developer mode
};

TEST_F(WyrFlexSkipTest, EachSkipMakesTheNextWaitLongerUntilASolve)
{
    WyrFlexUISkipModule skip(nullptr);
    WyrFlexUISkipTimeModule skipTime(nullptr);
    EXPECT_FLOAT_EQ(skip.GetChargeTime(), 15.0f);
    for (int i = 0; i < 3; ++i)
        skipTime.OnSkip();
    EXPECT_FLOAT_EQ(skip.GetChargeTime(), 15.0f + 3 * 15.0f) << "the fourth waits three skips longer";
    EXPECT_EQ(store.GetIntVar(WyrFlexUISkipModule::kExtraTimeVariable), 45);
    skipTime.OnSolved();
    EXPECT_EQ(store.GetIntVar(WyrFlexUISkipModule::kExtraTimeVariable), 0);
    EXPECT_FLOAT_EQ(skip.GetChargeTime(), 15.0f);
}

TEST_F(WyrFlexSkipTest, OnHardTheSkipIsRefusedAndNoSkipShowsAndCounts)
{
    ui::UIWidget panel;
    panel.Init("desk_cards", math::Vec2(), math::Vec2(1.0f, 1.0f));
    auto* noSkip = new ui::UIWidget();
    noSkip->Init(WyrFlexUISkipModule::kNoSkipWidget, math::Vec2(), math::Vec2(0.1f, 0.1f));
    noSkip->SetVisible(false);
    panel.AddChild(noSkip);
    for (const int32_t difficulty : {WyrGameRMS::kMediumDifficulty, WyrGameRMS::kHardDifficulty}) {
        SCOPED_TRACE(difficulty);
        store.SetIntVar(WyrGameRMS::kDifficultyVariable, difficulty);
        hom::HOMMinigameUIBase* made =
            hom::HOMMinigameUIFactory::Instance().Create("FLEXUI[desk_cards]", nullptr, &panel, false);
        auto* flex = static_cast<WyrFlexUI*>(made);
        auto* skip = new WyrFlexUISkipModule(flex);
        ASSERT_TRUE(flex->AddModule(skip));
        skip->Bind(&panel);
        skip->Activate();
        const bool hard = difficulty == WyrGameRMS::kHardDifficulty;
        EXPECT_EQ(WyrFlexUISkipModule::IsSkipAllowed(), !hard);
        EXPECT_EQ(noSkip->IsVisible(), hard) << "no_skip shows exactly on hard";
        skip->Tick(100.0f);
        EXPECT_EQ(skip->charge.IsExpired(), !hard) << "on hard the skip never becomes ready";
        skip->Deactivate();
        skip->Unbind();
        delete made;
    }
}

} // namespace
