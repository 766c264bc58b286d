// The storyboard on the real UI manager with its "story" panel, a page
// file read through the script files, the recording renderer and audio.
#include <gtest/gtest.h>

#include <string>

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/storyboard/storyboard.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_audio.h"

namespace {

using gameflow::Storyboard;

// Drives a storyboard by hand through Start, Load, GoToPage and repeated Tick calls, then reads
// the outcome from its widgets, the recorded sound calls, the requested images and the draws. A
// page asked for with GoToPage becomes current in a later Tick, so the tests tick once before they
// look at it. The panel supplies the widgets the storyboard finds by name, and the script supplies
// pages that differ in how they advance, fade and name their neighbours. Times are summed in steps
// of 0.05 s, so the checks on them allow for a tick or two.
const char* const kStoryPanel = R"lua(Panel = { Name = "story", Size = { 1, 1 }, Children = {
    { Name = "story_frame", Pos = { 0.1, 0.1 }, Size = { 0.8, 0.5 } },
    { Name = "story_title", Pos = { 0.1, 0.02 }, Size = { 0.8, 0.06 } },
    { Name = "story_text_container", Pos = { 0.1, 0.7 }, Size = { 0.8, 0.2 }, Children = {
        { Name = "story_text", Pos = { 0, 0 }, Size = { 0.8, 0.1 }, BorderSize = { 0, 0.01 } },
    } },
    { Name = "story_controls", Pos = { 0, 0.92 }, Size = { 1, 0.08 }, Children = {
        { Name = "btn_left", Pos = { 0, 0 }, Size = { 0.1, 0.08 } },
        { Name = "btn_skip", Pos = { 0.45, 0 }, Size = { 0.1, 0.08 } },
        { Name = "btn_right", Pos = { 0.9, 0 }, Size = { 0.1, 0.08 } },
    } },
} })lua";

// Page one fades in, goes on by itself with the controls held, and fades
// out; page two keeps the background, goes on by itself with the controls
// free, and ends the story.
const char* const kStory = R"lua(Storyboard = {
    { Name = "one", BGScene = "pic1", Text = "FIRST", Title = "Dawn", Next = "Two", AutoAdvance = 1,
      EnterEffect = "fadein", ExitEffect = "FadeOut", PanDuration = 0.5, ScaleDuration = 0.5,
      FromX = 0, ToX = 100, ScaleFrom = 1, ScaleTo = 2, Voiceover = "vo_one", Sound = "bell" },
    "not a page",
    { Name = "two", BGScene = "pic1", Text = "SECOND", Prev = "one", Next = "end", AutoAdvance = 2,
      PanDuration = 0, Voiceover = "vo_two" },
    { Name = "lonely", BGScene = "pic2", Next = "" },
})lua";

class StoryboardTest : public uitest::ManagerTest {
protected:
    StoryboardTest()
    {
        // The flow manager is shared by the whole process, so it must not keep this pointer after
        // the test. The destructor body clears it while the audio member is still alive.
        flow.SetBackends(&audio, nullptr);
        // The panel has to be in memory before a test builds its Storyboard, which looks up its
        // widgets before Start is called.
        files.Put("ui/story.ui", kStoryPanel);
        files.Put("storyboard/story.lua", kStory);
        // The 512-pixel size is what the texture coordinates in the drawing test are worked out
        // from.
        AddPicture("pic1", 512, 512);
        AddPicture("pic2", 512, 512);
        AddPicture("ui_img/blank_Storyboard.jpg", 64, 64);
    }
    ~StoryboardTest() override { flow.SetBackends(nullptr, nullptr); }

    // Compares whole recorded lines, arguments included, so the same sound played with another
    // second argument is not counted.
    int Count(const std::string& call) const
    {
        return static_cast<int>(std::count(audio.calls.begin(), audio.calls.end(), call));
    }

    testkit::RecordingAudio audio;
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
};

TEST_F(StoryboardTest, PagesGoOnByThemselvesWithTheirTransitionsSoundsAndControls)
{
    Storyboard story;
    ASSERT_NE(story.controls, nullptr);
    story.Start();
    story.Load("storyboard/story.lua");
    ASSERT_EQ(story.GetPages().size(), 3u) << "the entry that is no table is skipped";
    EXPECT_EQ(story.GetCurrentPage(), nullptr);
    // The page is named "one" in the script, so this also shows that the lookup ignores case.
    ASSERT_TRUE(story.GoToPage("ONE"));
    EXPECT_FALSE(story.controls->IsActive()) << "AutoAdvance 1 holds the controls from the start of the change";

    // The first tick makes the page current and starts its sounds, but the pan has not moved yet.
    story.Tick(0.05f);
    ASSERT_NE(story.GetCurrentPage(), nullptr);
    EXPECT_EQ(story.GetCurrentPage()->name, "one");
    EXPECT_EQ(story.GetViewPos().x, 0.0f) << "the pan starts from FromX";
    EXPECT_EQ(Count("PlaySound(vo_one, 1)"), 1);
    EXPECT_EQ(Count("PlaySound(bell, 1)"), 1);
    EXPECT_EQ(story.title->GetText(), "Dawn");
    EXPECT_TRUE(story.leftButton->IsVisible() == false) << "page one has no way back";

    // The fade in runs 0.4 s with the controls held; a button press changes nothing.
    float t = 0.0f;
    // The limit on t ends the loop if the fade never finishes. A request made during the fade
    // returns true because the page exists, yet target stays null, so it is dropped and not queued
    // for later.
    while (story.enterTransition && t < 2.0f) {
        EXPECT_FALSE(story.controls->IsActive()) << t;
        EXPECT_TRUE(story.GoToPage("two"));
        EXPECT_EQ(story.target, nullptr);
        story.Tick(0.05f);
        t += 0.05f;
    }
    EXPECT_NEAR(t, 0.4f, 0.051f);
    EXPECT_TRUE(story.controls->IsActive()) << "free again once the fade is over";
    // The pan is 0.4 / 0.5 = 0.8 of the way from 0 to 100 pixels. That is 80 pixels, or 0.08 of
    // the 1000-pixel screen width.
    EXPECT_NEAR(story.GetViewPos().x, 0.8f * 100.0f / 1000, 1e-5f) << "the pan at 0.4 of 0.5 s";
    EXPECT_FALSE(story.GoToPage("nowhere"));

    // Pan and zoom complete at 0.5 s: page one goes on and fades out.
    while (story.GetCurrentPage()->name == "one" && t < 3.0f) {
        story.Tick(0.05f);
        t += 0.05f;
        // The controls are held again while the page leaves, although they were free between the
        // two fades.
        if (story.exitTransition) {
            EXPECT_FALSE(story.controls->IsActive());
        }
    }
    EXPECT_EQ(story.GetCurrentPage()->name, "two");
    // t runs on from the first loop: 0.5 s of pan, 0.4 s of fade and one tick for the switch make
    // 0.95 s, give or take two ticks.
    EXPECT_NEAR(t, 0.5f + 0.4f + 0.05f, 0.11f) << "then the fade out, then the switch";
    EXPECT_EQ(Count("PlaySound(vo_two, 1)"), 1);
    EXPECT_EQ(story.GetCurrentText(), "SECOND");
    EXPECT_TRUE(story.leftButton->IsVisible());
    EXPECT_EQ(std::count(gfx.imagesRequested.begin(), gfx.imagesRequested.end(), "pic1"), 1)
        << "the same background is kept";
    story.Tick(0.05f);
    EXPECT_TRUE(story.controls->IsActive()) << "AutoAdvance 2 leaves the controls free";

    // PanDuration 0 counts as a second; then "end" finishes the story.
    float onTwo = 0.0f;
    while (!story.IsFinished() && onTwo < 3.0f) {
        story.Tick(0.05f);
        onTwo += 0.05f;
    }
    EXPECT_TRUE(story.IsFinished());
    // The tick made before this loop already used 0.05 s of page two, so it is added back before
    // comparing with one second.
    EXPECT_NEAR(onTwo + 0.05f, 1.0f, 0.051f);
}

// The page used here has an empty Next and no Prev at all. Neither may start a change, and an
// empty Next must not be taken for "end", which would finish the story.
TEST_F(StoryboardTest, NextWithoutANextPageDoesNothingAndPrevGoesBack)
{
    Storyboard story;
    story.Start();
    story.Load("storyboard/story.lua");
    story.GoToPage("lonely");
    // Without this tick the page would still be pending, and Next and Prev would not be tested
    // against it.
    story.Tick(0.05f);
    story.Next();
    EXPECT_FALSE(story.IsChanging());
    EXPECT_FALSE(story.IsFinished());
    story.Prev();
    EXPECT_FALSE(story.IsChanging()) << "no previous page";
    EXPECT_FALSE(story.textContainer->IsVisible()) << "a page without text hides the box";
}

TEST_F(StoryboardTest, AFileWithoutPagesSaysSoAndShowsTheBlankPicture)
{
    // The capture must exist before the loads whose messages it is to hold.
    testkit::LogCapture log;
    files.Put("storyboard/empty.lua", "Storyboard = {}");
    // A value that is no table and a table without entries are told apart, each with its own
    // message.
    files.Put("storyboard/wrong.lua", "Storyboard = 3");
    Storyboard story;
    story.Start();
    story.Load("storyboard/wrong.lua");
    EXPECT_TRUE(log.Contains("unable to load Storyboard objects from storyboard/wrong.lua", util::MSG_ERROR));
    story.Load("storyboard/empty.lua");
    EXPECT_TRUE(log.Contains("Storyboard object file empty (storyboard/empty.lua", util::MSG_ERROR)) << log.All();
    EXPECT_EQ(gfx.imagesRequested.back(), "ui_img/blank_Storyboard.jpg");
    // Drops what loading recorded, so that the single draw counted below comes from Render.
    gfx.ClearRecords();
    story.Render();
    ASSERT_EQ(gfx.draws.size(), 1u);
    EXPECT_NE(gfx.draws[0].textures[0], nullptr);
}

// SetText works on the panel's widgets directly, so no page file or Start is needed here.
TEST_F(StoryboardTest, TheTextBoxIsFittedToItsWrappedText)
{
    Storyboard story;
    // Both sizes are taken before SetText, which may resize the text and its container.
    const math::Vec2 container = story.textContainer->GetSize();
    const math::Vec2 box = story.text->GetSize();
    // 150 fixed-width characters: two lines of at most 80 in 800 pixels.
    std::string words;
    for (int i = 0; i < 30; ++i)
        words += "abcd ";
    story.SetText(words, "");
    EXPECT_FALSE(story.title->IsVisible());
    // Two lines of 20 pixels on a screen 500 pixels high give 0.08. The border of 0.01 above and
    // below brings the expected height to 0.10, with two pixels of tolerance.
    const float lines = 2 * 20.0f / 500.0f;
    const float pixels = 2.0f / 500.0f;
    EXPECT_NEAR(story.text->GetSize().y, lines + 0.02f, pixels);
    // The container follows the text's height, so the space between the two heights stays as laid
    // out, 0.2 - 0.1 = 0.1.
    EXPECT_NEAR(story.textContainer->GetSize().y - story.text->GetSize().y, container.y - box.y, 1e-5f);
    EXPECT_FLOAT_EQ(story.text->GetSize().x, box.x);
}

TEST_F(StoryboardTest, APictureIsDrawnOverTheFrameOrRepeatedInIt)
{
    Storyboard story;
    story.Start();
    story.Load("storyboard/story.lua");
    story.GoToPage("lonely");
    story.Tick(0.05f);
    // The mode is switched on a loaded story without loading the page again, so Render has to read
    // it on each call.
    for (bool inFrame : {false, true}) {
        SCOPED_TRACE(inFrame);
        story.drawInFrame = inFrame;
        gfx.ClearRecords();
        story.Render();
        ASSERT_EQ(gfx.draws.size(), 1u);
        const auto& v = gfx.draws[0].vertices;
        // The corners are picked by texture coordinate and then checked by screen position, so a
        // mirrored picture would fail too.
        const auto [low, high] = std::minmax_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.v < b.v; });
        const auto [left, right] = std::minmax_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.u < b.u; });
        EXPECT_NEAR(left->x, 100.0f, 1.0f) << "the frame's position";
        // Without the frame mode: a whole-screen quad, uv (1, 500/1000).
        // In it: the frame's 800 x 250 pixels over a 512-pixel picture.
        EXPECT_FLOAT_EQ(right->u, inFrame ? 800.0f / 512 : 1.0f);
        EXPECT_FLOAT_EQ(high->v, inFrame ? 250.0f / 512 : 0.5f);
        // Both quads start at the frame's left edge, 100 pixels. The framed one is 800 pixels wide
        // and ends at 900; the other keeps the full 1000 and ends at 1100.
        EXPECT_NEAR(right->x, inFrame ? 900.0f : 1100.0f, 1.0f);
    }
}

} // namespace
