// The demo's screens on the demo content of the program folder: the
// credits scroll and return to the menu, and the links panel's entries.
#include <gtest/gtest.h>

#include "engine/gameflow/credit_state.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/ui_game_links.h"
#include "engine/render/theora_stream.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_movie.h"
#include "engine/vfs/vfs.h"
#include "game/app/wyr_app.h"
#include "game/states/wyr_credit_state.h"
#include "game/states/wyr_main_menu_state.h"
#include "tests/support/input_fixture.h"
#include "tests/support/recording_audio.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the credits and links checks against process-wide singletons: the flow manager, the UI
// manager and the virtual file system. Member initialisers enter the program folder and mount the
// archive; the constructor body then hands the recording audio to the flow and adds the screens.
// Frame() moves the clock and ticks the flow, and FramesUntil() repeats that until a condition
// holds. The destructor undoes the shared state, since the singletons outlive each test.
class WyrScreensTest : public inputtest::InputTest {
protected:
    WyrScreensTest()
    {
        flow.SetBackends(&audio, nullptr);
        gameflow::GameFlowManager::Connect();
        WyrApp::AddScreens(nullptr, false);
    }
    ~WyrScreensTest() override
    {
        // The flow shuts down while it still has its backends. They are cleared before this body
        // ends, because the audio member is destroyed right after it and the flow would keep a
        // dangling pointer.
        flow.Shutdown();
        gameflow::GameFlowManager::Disconnect();
        flow.SetBackends(nullptr, nullptr);
        ui::UIManager::Get().ClearAll();
        ui::UIManager::Get().SetEnabled(true);
        if (archive_)
            vfs::VFS::Instance().Unmount(archive_);
    }

    void Frame()
    {
        Advance(0.05f);
        flow.Tick();
    }
    // Frames until the condition holds, at most `seconds` of them.
    template <typename Condition> bool FramesUntil(float seconds, Condition condition)
    {
        // The condition is tested before each frame and once more after the last, so a limit of
        // 3.0 allows about 60 frames of 0.05 and a limit of zero runs none.
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            if (condition())
                return true;
            Frame();
        }
        return condition();
    }

    // Must stay declared above the archive: members initialise in declaration order, so the folder
    // is already current when the mount runs.
    testkit::WorkingFolder cwd_{QUILLFEN_BIN_DIR};
    // Taken off again at the end, so that a later suite in this process
    // mounts the archive of its own program folder.
    const vfs::Archive* archive_ = vfs::VFS::Instance().Mount(WyrApp::kMainArchive, 1);
    // Kept as a flag because ASSERT macros cannot be used in a constructor; each test asserts it
    // first.
    bool mounted_ = archive_ != nullptr;
    testkit::RecordingGraphics gfx;
    testkit::RecordingAudio audio;
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
};

TEST_F(WyrScreensTest, TheCreditsScrollTheDemoLinesAndTheirReturnButtonGoesToTheMenu)
{
    ASSERT_TRUE(mounted_);
    flow.JumpToState(WyrCreditState::kName);
    ASSERT_EQ(flow.GetCurrentStateName(), WyrCreditState::kName);
    // The cast is unchecked and relies on the name asserted just above.
    auto* credits = static_cast<gameflow::CreditState*>(flow.GetCurrentState());
    ASSERT_EQ(credits->columns.size(), 3u);
    ASSERT_GT(credits->lines.size(), 3u);
    EXPECT_EQ(credits->lines[0].text, "Quillfen");
    EXPECT_EQ(credits->lines[0].style, gameflow::CreditState::kBigHeader);
    EXPECT_EQ(credits->columns[0]->widget->GetText(), "Quillfen");
    // The position is sampled only once the transition has ended.
    ASSERT_TRUE(FramesUntil(3.0f, [&] { return !flow.IsTransitionRunning(); }));
    // The columns climb.
    const float before = credits->columns[1]->widget->GetPos().y;
    Frame();
    // A smaller y is higher on the screen.
    EXPECT_LT(credits->columns[1]->widget->GetPos().y, before);

    credits->returnWidget->FireEvent(ui::kEventLmbRelease);
    ASSERT_TRUE(FramesUntil(3.0f, [&] { return flow.GetCurrentStateName() == WyrMainMenuState::kName; }));
}

TEST_F(WyrScreensTest, TheDemoLinksAreValidAndTheirTrailersAreInTheProgramFolder)
{
    ASSERT_TRUE(mounted_);
    gameflow::GameLinkData& links = gameflow::GameLinkData::Get();
    ASSERT_EQ(links.Count(), 4u);
    for (const gameflow::GameLinkInfo* entry : links.Ordered())
        EXPECT_TRUE(entry->valid) << entry->name;
    gameflow::GameLinkInfo* more = links.Find(WyrApp::kMoreGamesKey);
    ASSERT_NE(more, nullptr);
    ui::UIStreamWidget stream;
    // Every child adds to the same stream widget, so the count below is the total over all the
    // children.
    for (gameflow::GameLinkInfo* game : more->children)
        gameflow::UIGameLink::Get().AddTrailers(&stream, game, false);
    ASSERT_EQ(stream.GetStreamCount(), 2);
    for (const auto& clip : stream.streams)
        EXPECT_NE(TheoraStream::FindStream(clip.fileName), nullptr) << clip.fileName;
}

} // namespace
