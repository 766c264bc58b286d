// The full-screen video state's subtitles with generated clips on the real
// offscreen device: the lines of the video's name in "infos/subtitles.lua"
// follow the clip's time in the layout's "subtitles_text", the widget is
// emptied between lines, when the player skips and for a video without
// lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "hom/video/hom_video_state.h"
#include "hom/video/hom_video_wrapper.h"
#include "tests/hom/video/video_kit.h"

namespace {

constexpr const char* kLayout =
    "Panel = { Name = \"video\", Pos = { 0, 0 }, Size = { 1, 1 }, Children = {"
    " { Name = \"video_area\", Pos = { 0, 0 }, Size = { 1, 1 } },"
    " { Name = \"subtitles_text\", Pos = { 0, 0.9 }, Size = { 1, 0.1 } },"
    " { Name = \"skip_btn\", Pos = { 0.9, 0 }, Size = { 0.1, 0.1 } } } }";

class VideoStateSubtitlesTest : public videokit::VideoTest {
protected:
    std::unique_ptr<HOMVideoState> MakeState()
    {
        ui::UIManager::Get().ClearAll();
        files.Put("ui/video.ui", kLayout);
        return std::make_unique<HOMVideoState>("video", nullptr, "ui/video.ui");
    }
    static std::string Shown(const HOMVideoState& state) { return state.subtitlesWidget->GetText(); }
};

TEST_F(VideoStateSubtitlesTest, TheLinesFollowTheClipsTimeAndGoWhenThePlayerSkips)
{
    auto state = MakeState();
    ASSERT_TRUE(state->PlayVideo("square"));
    ASSERT_NE(state->subtitlesWidget, nullptr);
    EXPECT_EQ(Shown(*state), "The clip begins.") << "the line for time 0 at once";

    ASSERT_TRUE(RunUntil([&](float dt) { state->OnTick(dt, false); }, [&] { return state->time >= 1.1f; }));
    if (state->time < 1.5f) {
        EXPECT_EQ(Shown(*state), "") << "between the lines, at " << state->time;
    }
    ASSERT_TRUE(RunUntil([&](float dt) { state->OnTick(dt, false); }, [&] { return state->time >= 1.6f; }));
    EXPECT_EQ(Shown(*state), "It goes on.");

    state->skipWidget->FireEvent(ui::kEventLmbRelease);
    state->OnTick(0.05f, false);
    EXPECT_TRUE(state->done);
    EXPECT_EQ(Shown(*state), "") << "skipping stops the subtitles";
}

TEST_F(VideoStateSubtitlesTest, AVideoWithoutLinesShowsAnEmptyLine)
{
    auto state = MakeState();
    ASSERT_TRUE(state->PlayVideo("square"));
    ASSERT_TRUE(state->PlayVideo("wide"));
    EXPECT_EQ(Shown(*state), "") << "nothing left of the square clip's lines";
    ASSERT_TRUE(RunUntil([&](float dt) { state->OnTick(dt, false); }, [&] { return state->time >= 0.5f; }));
    EXPECT_EQ(Shown(*state), "");
}

} // namespace
