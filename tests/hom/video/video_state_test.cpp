// The full-screen video state with generated clips on the real offscreen
// device: how a clip is fitted into the layout's video area (narrowed and
// centred, cropped, or filling it), read back as pixels; the skip button
// with and without a story summary; a clip that ends by itself; the music
// faded to silence and back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/audio/bass_audio.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/tables/story/story_data.h"
#include "hom/video/hom_video_state.h"
#include "hom/video/hom_video_wrapper.h"
#include "tests/hom/support/design_rows.h"
#include "tests/hom/video/video_kit.h"
#include "tests/support/log_capture.h"
#include "tools/clipgen/clip_encoder.h"

namespace {

// The area's top-left corner and size as fractions of the 64 x 64 screen.
std::string Layout(float x, float y, float w, float h)
{
    // std::to_string writes six decimals, enough to keep fractions such as 0.21875 exact. Pick
    // fractions that fall on whole pixels, or the edges tested below will blur.
    return "Panel = { Name = \"video\", Pos = { 0, 0 }, Size = { 1, 1 }, Children = {"
           " { Name = \"video_area\", Pos = { " + std::to_string(x) + ", " + std::to_string(y) + " }, Size = { " +
           std::to_string(w) + ", " + std::to_string(h) + " } },"
           " { Name = \"subtitles_text\", Pos = { 0, 0.9 }, Size = { 1, 0.1 } },"
           " { Name = \"skip_btn\", Pos = { 0.9, 0 }, Size = { 0.1, 0.1 } } } }";
}

// 16:9 and 4:3 areas across the middle of the square screen: 64 x 36 and
// 48 x 36 pixels, from y = 14.
const std::string kWideArea = Layout(0.0f, 0.21875f, 1.0f, 0.5625f);
// Starts at 0.125 * 64 = 8 and is 0.75 * 64 = 48 pixels wide; 48 / 36 is 4:3.
const std::string kSquareArea = Layout(0.125f, 0.21875f, 0.75f, 0.5625f);

// A popup that shows the summary row it is given until it is closed.
class SummaryPopup : public hom::HOMUIPopup {
public:
    std::string GetName() const override { return "story_summary"; }
    void OnLoaded(ui::UIWidget*) override {}
    bool OnShow(const std::string&, void* object) override
    {
        // Keeps the pointer, not a copy. The cast relies on the state passing its summary row as
        // the popup's object.
        shown = static_cast<const hom::StorySummaryInfo*>(object);
        return true;
    }
    // Null until the popup is first shown, and not reset on closing, so a test can tell "never
    // shown" only before the first showing.
    const hom::StorySummaryInfo* shown = nullptr;
};

// Drives the state by hand: a test creates it, starts a clip and calls OnTick itself, either once
// or through RunUntil. Finished counts how often the state announces its end, which lets tests
// check for none, one or a repeated announcement.
class VideoStateTest : public videokit::VideoTest {
protected:
    std::unique_ptr<HOMVideoState> MakeState(const std::string& layout)
    {
        // A fresh panel from this layout, not the one an earlier state loaded.
        ui::UIManager::Get().ClearAll();
        files.Put("ui/video.ui", layout);
        auto state = std::make_unique<HOMVideoState>("video", nullptr, "ui/video.ui");
        // The state holds a pointer to the fixture, so it must not outlive it; the tests keep the
        // state in a local variable.
        state->finishedEvent.Subscribe(this, &Finished, nullptr);
        return state;
    }
    static void Finished(hom::HOMGameState*, void* self, void*) { ++static_cast<VideoStateTest*>(self)->finished; }

    HOMTheoraVideoWrapper* Theora(HOMVideoState& state)
    {
        // Null when nothing is playing or the wrapper is of another kind.
        return dynamic_cast<HOMTheoraVideoWrapper*>(state.wrapper.get());
    }
    bool HasFrame(HOMVideoState& state)
    {
        // Ticks the wrapper by zero seconds and leaves the state alone, so waiting for a frame
        // doesn't move the state's own time. A clip must be playing, since the wrapper is used
        // unchecked.
        return RunUntil([&](float) { state.wrapper->Tick(0.0f); }, [&] { return Theora(state)->stream->HasFrame(); });
    }

    int finished = 0;
};

TEST_F(VideoStateTest, AClipIsFittedIntoTheVideoAreaByItsKind)
{
    struct Case {
        const char* layout;
        const char* spec;
        math::Vec2 position, size;
        float u0, u1; // as shares of the texture's used width
    };
    // The cases hold bare character pointers into these strings, which therefore have to live as
    // long as the loop.
    const std::string wide = kWideArea;
    const std::string square = kSquareArea;
    // Worked in pixels: a 4:3 clip 36 high is 36 * 4 / 3 = 48 wide, leaving (64 - 48) / 2 = 8 on
    // each side, or 0.125 of the screen. A 16:9 clip 36 high is 64 wide, 16 more than the 48 of
    // the square area, so 8 of 64 are cut from each side and u runs from 0.125 to 0.875. At its
    // own size the square clip covers 64 x 48, hence 1.0 by 0.75.
    const Case cases[] = {
        // 4:3 in 16:9: 48 pixels wide, centred.
        {wide.c_str(), "square", {0.125f, 0.21875f}, {0.75f, 0.5625f}, 0.0f, 1.0f},
        // 16:9 in 4:3: the area's height, an eighth cut off each side.
        {square.c_str(), "wide[theora]", {0.125f, 0.21875f}, {0.75f, 0.5625f}, 0.125f, 0.875f},
        // Aspects within 0.05: the area as it is.
        {square.c_str(), "square[default]", {0.125f, 0.21875f}, {0.75f, 0.5625f}, 0.0f, 1.0f},
        // Its own pixel size, at the screen's corner.
        {wide.c_str(), "square[theora_s]", {0.0f, 0.0f}, {1.0f, 0.75f}, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        auto state = MakeState(c.layout);
        ASSERT_TRUE(state->PlayVideo(c.spec));
        HOMTheoraVideoWrapper* wrapper = Theora(*state);
        ASSERT_NE(wrapper, nullptr);
        // The name is the part before the bracket; without one, find gives npos and substr keeps
        // the whole spec.
        EXPECT_EQ(state->videoName, std::string(c.spec).substr(0, std::string(c.spec).find('[')));
        EXPECT_NEAR(wrapper->position.x, c.position.x, 1e-4f);
        EXPECT_NEAR(wrapper->position.y, c.position.y, 1e-4f);
        EXPECT_NEAR(wrapper->size.x, c.size.x, 1e-4f);
        EXPECT_NEAR(wrapper->size.y, c.size.y, 1e-4f);
        // The frame may fill just part of its texture's width, so the expected shares are scaled
        // by the part in use.
        const float used = wrapper->stream->uExtent;
        EXPECT_NEAR(wrapper->uv0.x, c.u0 * used, 1e-4f);
        EXPECT_NEAR(wrapper->uv1.x, c.u1 * used, 1e-4f);
        EXPECT_FALSE(wrapper->stream->IsLooping());
    }
}

TEST_F(VideoStateTest, AnUnknownKindOrAMissingClipPlaysNothing)
{
    auto state = MakeState(kWideArea);
    testkit::LogCapture log;
    EXPECT_FALSE(state->PlayVideo("square[film]"));
    EXPECT_EQ(state->wrapper, nullptr);
    // A bad kind is refused without ending the state, unlike the missing clip below.
    EXPECT_FALSE(state->endRequested);
    EXPECT_FALSE(state->PlayVideo("nowhere"));
    EXPECT_EQ(state->wrapper, nullptr);
    EXPECT_TRUE(state->endRequested) << "an entered state ends at its next frame";
    // Setting this after the failed call is early enough: the state to return to is read when the
    // tick ends this one.
    state->returnState = "play";
    state->OnTick(0.05f, false);
    EXPECT_EQ(state->nextStateName, "play");
    EXPECT_EQ(finished, 1);
}

TEST_F(VideoStateTest, A43ClipInA169AreaIsLetterboxedOnScreen)
{
    // The clip should cover x from 8 to 55 and y from 14 to 49. The probes at 4 and 59 fall in the
    // side bars, those at y = 8 and 56 outside the area, and those at x = 11 and 52 three pixels
    // inside the edges.
    auto state = MakeState(kWideArea);
    ASSERT_TRUE(state->PlayVideo("square"));
    ASSERT_TRUE(HasFrame(*state));
    ASSERT_TRUE(Begin());
    state->wrapper->Render({0.0f, 0.0f}, 1.0f);
    End();
    constexpr uint32_t kBlack = 0xFF000000u;
    const auto at = [this](uint32_t x, uint32_t y) { return Screen(x, y, 1, 1)[0] | kBlack; };
    // The clip's colour area lies below its black band (the top quarter).
    EXPECT_EQ(at(4, 36), kBlack) << "bar on the left";
    EXPECT_EQ(at(59, 36), kBlack) << "bar on the right";
    EXPECT_EQ(at(32, 8), kBlack) << "above the area";
    EXPECT_EQ(at(32, 56), kBlack) << "below the area";
    // Alpha is masked off before the lookup. Any frame index will do, because which frame is
    // showing depends on timing.
    EXPECT_GE(clipgen::FrameIndexOfColour(at(11, 36) & 0xFFFFFFu, 20), 0) << "just inside the left edge";
    EXPECT_GE(clipgen::FrameIndexOfColour(at(52, 36) & 0xFFFFFFu, 20), 0) << "just inside the right edge";
}

TEST_F(VideoStateTest, SkippingShowsTheStorySummaryWhenTheVideoHasARow)
{
    homkit::ReadRows<hom::StorySummaryData>("StorySummary = { { Name = \"square\", Title = \"So far\" } }");
    files.Put("ui/story_summary.ui", "Panel = { Name = \"story_summary\", Pos = { 0, 0 }, Size = { 1, 1 },"
                                     " Children = { { Name = \"close_btn\", Pos = { 0, 0 }, Size = { 0.1, 0.1 } } } }");
    auto* popup = new SummaryPopup;
    hom::HOMPopupContainer::Get().Register(popup);
    auto state = MakeState(kWideArea);

    // "wide", which has no row, must come first: the popup's `shown` is never reset, so its null
    // check would fail after "square" had shown the summary.
    for (const char* video : {"wide", "square"}) {
        SCOPED_TRACE(video);
        finished = 0;
        state->returnState = "play";
        state->nextStateName.clear();
        // The same state plays both clips, so the marks left by the first end have to be cleared.
        state->done = state->skipped = false;
        ASSERT_TRUE(state->PlayVideo(video));
        ASSERT_NE(state->skipWidget, nullptr);
        state->skipWidget->FireEvent(ui::kEventLmbRelease);
        EXPECT_TRUE(state->skipped);
        state->OnTick(0.05f, false);
        if (std::string(video) == "wide") {
            EXPECT_EQ(finished, 1) << "no row: on at once";
            EXPECT_EQ(state->nextStateName, "play");
            EXPECT_EQ(popup->shown, nullptr);
            continue;
        }
        ASSERT_TRUE(state->summaryShown);
        ASSERT_NE(popup->shown, nullptr);
        EXPECT_EQ(popup->shown->Title, "So far");
        // The request goes through the popup manager and then the overlay stack, so both are
        // ticked before the popup counts as visible.
        gameflow::UIPopupManager::Get().Tick();
        stack.Tick(0.05f);
        ASSERT_TRUE(stack.IsModalPopupVisible());
        state->OnTick(0.05f, false);
        state->OnTick(0.05f, false);
        EXPECT_EQ(finished, 0) << "waits while the summary shows";
        EXPECT_TRUE(state->nextStateName.empty());
        popup->Hide();
        // Closing takes frames as well. All three are ticked together until the state notices that
        // the summary has gone and moves on.
        ASSERT_TRUE(RunUntil(
            [&](float dt) {
                gameflow::UIPopupManager::Get().Tick();
                stack.Tick(dt);
                state->OnTick(dt, false);
            },
            [&] { return finished == 1; }));
        EXPECT_EQ(state->nextStateName, "play");
        EXPECT_TRUE(state->done);
    }
}

TEST_F(VideoStateTest, AClipThatEndsByItselfMovesOnWithoutTheSummary)
{
    // "short" does have a row and the popup is registered, so a missing summary can only come from
    // the clip having ended without a skip.
    homkit::ReadRows<hom::StorySummaryData>("StorySummary = { { Name = \"short\", Title = \"So far\" } }");
    auto* popup = new SummaryPopup;
    files.Put("ui/story_summary.ui", "Panel = { Name = \"story_summary\", Pos = { 0, 0 }, Size = { 1, 1 } }");
    hom::HOMPopupContainer::Get().Register(popup);
    auto state = MakeState(kWideArea);
    state->returnState = "play";
    ASSERT_TRUE(state->PlayVideo("short"));
    ASSERT_TRUE(RunUntil([&](float dt) { state->OnTick(dt, false); }, [&] { return state->done; }));
    EXPECT_GT(state->time, 0.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(state->summaryShown);
    EXPECT_EQ(popup->shown, nullptr);
    EXPECT_EQ(state->nextStateName, "play");
    // One more tick after the end must not announce it again.
    state->OnTick(0.05f, false);
    EXPECT_EQ(finished, 1) << "once";
}

TEST_F(VideoStateTest, TheMusicFadesToSilenceWhileTheStateRunsAndBackAfter)
{
    audio::Audio& device = audio::AudioManager::Get().GetAudio();
    // The audio device is shared by the whole program, so its volume is noted here and put back at
    // the end.
    const float before = device.GetMusicVolume();
    device.SetMusicVolume(80);
    hom::HOMAudioManager& sounds = hom::HOMAudioManager::Get();
    auto state = MakeState(kWideArea);
    ASSERT_TRUE(state->PlayVideo("square"));
    state->OnEnter();
    // True from the moment the fade starts, although the volume has yet to drop.
    EXPECT_TRUE(sounds.IsMusicSilent()) << "fading to silence";
    // The fade takes one second: halfway through, 80 * 0.5 = 40.
    sounds.Tick(0.5f);
    EXPECT_NEAR(device.GetMusicVolume(), 40.0f, 1.0f);
    // 1.1 s in all, past the end of the fade, so the volume must be exactly 0 and not below.
    sounds.Tick(0.6f);
    EXPECT_EQ(device.GetMusicVolume(), 0.0f);
    state->OnExit();
    EXPECT_EQ(state->wrapper, nullptr);
    // Halfway back up the music no longer counts as silent; the last 0.6 s carries the fade past
    // its end, to exactly 80.
    sounds.Tick(0.5f);
    EXPECT_FALSE(sounds.IsMusicSilent());
    sounds.Tick(0.6f);
    EXPECT_EQ(device.GetMusicVolume(), 80.0f) << "back where the player had it";
    device.SetMusicVolume(static_cast<int32_t>(before));
}

} // namespace
