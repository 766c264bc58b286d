// The game's flex interface as the interface factory makes it under
// "flexui": its host is the panel the minigame's row names; one hidden when
// taken shows while the interface serves its minigame and hides when it
// closes, one shown by others stays shown, and without one the interface
// says so and builds nothing.
#include <memory>

#include <gtest/gtest.h>

#include "engine/ui/ui_widget.h"
#include "game/wyr_flex_skip_module.h"
#include "game/wyr_flex_ui.h"
#include "hom/minigames/hom_minigame_ui_factory.h"
#include "hom/tables/minigames/flex_ui_data.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

class WyrFlexUITest : public ::testing::Test {
protected:
    WyrFlexUITest()
    {
        files.Put(hom::GenFlexUIData::kFile, testkit::ReadDemoFile(hom::GenFlexUIData::kFile));
        WyrFlexUI::Register();
        WyrFlexUISkipModule::Register();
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
        ASSERT_EQ(flex->Modules().size(), 4u) << "the row's close button, skip, progress bar and counter";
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
