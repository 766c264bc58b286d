// The storyboard's page chain, panel, texts, buttons and sounds, played as
// a video storyboard (the kind the story objects make) from a page table in
// memory with the recording audio backend and a story panel of all ten
// widgets; and the video pages' fades, automatic advance, page durations
// and voice-overs, with the updates' frame times standing in for the clock.
#include "engine/cutscene/stories/video_storyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cutscene/stories/storyboard_data.h"
#include "engine/cutscene/video/video.h"
#include "engine/util/log.h"
#include "tests/engine/cutscene/stories/storyboard_kit.h"

namespace {

using cutscene::VideoStoryboard;

// Each page is a small setting for one or two tests, and a field left out is there to take its
// default. "a" and "b" form a chain that loops, as "A" names "a" whatever its case, and "b" has no
// video of its own. "clip" lasts one second and "long" ten, which the timing tests count on. The
// last entry has no name and must be dropped.
constexpr const char* kPages = R"lua(VideoStoryboard = {
    { Name = "a", Next = "b", Video = "clip", Text = "lines", Title = "A", FadeIn = 0, FadeOut = 0 },
    { Name = "b", Next = "A", Text = "Save 100% of it", Title = "B", Caption = "Later", FadeIn = 0, FadeOut = 0 },
    { Name = "held", Video = "long", NavDelay = 2, FadeIn = 0 },
    { Name = "bell", Next = "quiet", Video = "long", Sound = "bell", LoopSound = true, FadeIn = 0 },
    { Name = "quiet", Video = "long", FadeIn = 0 },
    { Name = "fade", Video = "clip", FadeIn = 1, FadeOut = 1, Next = "quiet" },
    { Name = "stay", Video = "clip", AutoAdvance = false, FadeIn = 0, FadeOut = 0, Next = "quiet" },
    { Name = "timed", Video = "long", Duration = 3, FadeIn = 0, FadeOut = 0.5, Next = "quiet" },
    { Name = "voiced", Video = "clip", Voiceover = "vo_long", FadeIn = 0, FadeOut = 0, Next = "quiet" },
    { Name = "broken", Video = "nothing", Next = "quiet" },
    { Video = "clip" },
})lua";

// Adds the page table to the story panel, sounds, voices and clock of the base fixture. A test
// makes its own VideoStoryboard on the table and drives it with Update, so time passes only in the
// steps the test chooses.
class StoryboardTest : public storykit::StoryTest {
protected:
    // Members are initialised in the order they are declared, so the comma expression puts the
    // file in memory before the table below reads it. Moving this line under the table would leave
    // it without a file.
    bool written = (files.Put("pages.lua", kPages), true);
    cutscene::StoryboardData pages{"pages.lua"};
};

TEST_F(StoryboardTest, ThePageTableReadsItsDefaultsAndDropsNamelessPages)
{
    // Eleven entries are written and the nameless one is dropped.
    EXPECT_EQ(pages.Records().Count(), 10u);
    // "quiet" sets only its video and FadeIn, so the other values checked here are the defaults.
    const cutscene::VideoStoryboardPage* quiet = pages.Find("QUIET");
    ASSERT_NE(quiet, nullptr);
    EXPECT_EQ(quiet->UIPanel, "story");
    EXPECT_EQ(quiet->NavDelay, -1.0f);
    EXPECT_TRUE(quiet->ShowUI);
    EXPECT_FALSE(quiet->LoopSound);
    EXPECT_EQ(quiet->FadeOut, 0.5f);
    EXPECT_EQ(quiet->Duration, -1.0f);
    EXPECT_TRUE(quiet->AutoAdvance);
    EXPECT_EQ(pages.Find("timed")->Duration, 3.0f);

    {
        // The storyboard lives only in this block. While it does, its pages must stay where they
        // are, so the reload is refused and the record keeps its address; once it is gone the
        // reload goes through.
        VideoStoryboard story(pages);
        EXPECT_FALSE(pages.Reload()) << "a storyboard points at the pages";
        EXPECT_TRUE(log.Contains("is not read again: 1 storyboards still play its pages", util::MSG_WARNING))
            << log.All();
        EXPECT_EQ(pages.Find("quiet"), quiet);
    }
    EXPECT_TRUE(pages.Reload());
    EXPECT_EQ(pages.Records().Count(), 10u);
}

TEST_F(StoryboardTest, NavDelayHoldsThePageButtonsBackAndWithoutOneTheyShowAtOnce)
{
    VideoStoryboard story(pages);
    ASSERT_TRUE(story.Start("held"));
    ASSERT_NE(story.panel, nullptr) << "the panel is loaded from ui/story.ui";
    // The buttons are looked at before each step, so at 0 to 1.5 s. The loop ends at 1.75 s and
    // the two updates after it reach 2.25 s, so nothing depends on what happens at exactly 2 s.
    for (int step = 0; step < 7; ++step) {
        EXPECT_FALSE(Visible("btn_skip") || Visible("btn_right") || Visible("btn_left")) << step * 0.25f << " s";
        story.Update(0.25f);
    }
    story.Update(0.25f);
    story.Update(0.25f);
    EXPECT_TRUE(Visible("btn_skip")) << "past 2 s";
    EXPECT_TRUE(Visible("btn_right")) << "also on the last page, where it finishes";
    EXPECT_FALSE(Visible("btn_left")) << "the first page has no way back";

    // The same storyboard starts over on a page without a NavDelay, and its buttons are there
    // before any update.
    ASSERT_TRUE(story.Start("a"));
    EXPECT_TRUE(Visible("btn_skip"));
    EXPECT_TRUE(Visible("btn_right"));
    EXPECT_FALSE(Visible("btn_left"));
    ASSERT_TRUE(story.NextPage());
    EXPECT_TRUE(Visible("btn_left"));
}

TEST_F(StoryboardTest, TheButtonsPageThroughAChainThatLoopsBackAndTheLastRightFinishes)
{
    VideoStoryboard story(pages);
    ASSERT_TRUE(story.Start("a"));
    // The loop is found by Start itself, which follows the Next names from "a" to "b" and on to
    // "A" before any page is turned.
    EXPECT_EQ(log.Count("SOMEONE MANAGED TO LOOP THE CUTSCENE ON a. CHECK THE DATA.", util::MSG_BADDATA), 1)
        << log.All();
    ASSERT_EQ(story.pages.size(), 2u) << "A and B, then the chain ends before A again";

    std::vector<std::string> seen{story.GetCurrentPage()->Name};
    EXPECT_EQ(Widget("story_title")->GetText(), "A");
    EXPECT_FALSE(Visible("caption_bg"));
    Click("btn_right");
    seen.push_back(story.GetCurrentPage()->Name);
    EXPECT_EQ(Widget("story_title")->GetText(), "B");
    EXPECT_TRUE(Visible("caption_bg"));
    EXPECT_EQ(Widget("caption_text")->GetText(), "Later");
    EXPECT_NE(story.video, nullptr) << "an empty Video keeps the page before's";

    Click("btn_left");
    EXPECT_EQ(story.GetCurrentPage()->Name, "a");
    Click("btn_right");
    // The first right click only went from "a" to "b"; the one on the last page finishes.
    EXPECT_FALSE(story.IsFinished());
    Click("btn_right");
    EXPECT_TRUE(story.IsFinished());
    EXPECT_FALSE(story.WasSkipped());
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(Visible("caption_bg")) << "finishing hides the caption";
    EXPECT_TRUE(story.NextPage()) << "past the end nothing changes";
    EXPECT_TRUE(story.IsFinished());

    // Starting again clears the finished state, and this time the end comes by skipping, which is
    // told apart from paging past the last page.
    ASSERT_TRUE(story.Start("b"));
    Click("btn_skip");
    EXPECT_TRUE(story.IsFinished());
    EXPECT_TRUE(story.WasSkipped());
}

TEST_F(StoryboardTest, AMissingStartPageFinishesAtOnceAndABrokenVideoHoldsItsPage)
{
    VideoStoryboard story(pages);
    EXPECT_FALSE(story.Start("nowhere"));
    EXPECT_TRUE(log.Contains("Could not start cutscene 'nowhere' !!", util::MSG_BADDATA)) << log.All();
    EXPECT_TRUE(story.IsFinished());
    EXPECT_FALSE(story.Update(0.1f)) << "no media";
    EXPECT_FALSE(story.NextPage()) << "no pages";

    // Start succeeds although the video cannot be loaded: the page is entered and the error
    // logged. With no media to end, the page does not move on to its Next by itself.
    ASSERT_TRUE(story.Start("broken"));
    EXPECT_TRUE(log.Contains("Next video isn't valid! : nothing", util::MSG_ERROR)) << log.All();
    EXPECT_EQ(story.GetCurrentPage()->Name, "broken");
    EXPECT_FALSE(story.Update(0.1f));
    Click("btn_skip");
    EXPECT_TRUE(story.IsFinished()) << "the owner can still skip";
}

TEST_F(StoryboardTest, ATextNamingASubtitleShowsItsTimedLinesAndAnyOtherShowsItself)
{
    VideoStoryboard story(pages);
    ASSERT_TRUE(story.Start("a"));
    EXPECT_EQ(Widget("story_text")->GetText(), "hello") << "the lines at time 0";
    // Two steps reach 0.6 s, past the change of lines at 0.5 s but short of the clip's end at 1 s,
    // where the page would turn.
    story.Update(0.3f);
    story.Update(0.3f);
    EXPECT_NEAR(story.GetTime(), 0.6f, 0.01f);
    EXPECT_EQ(Widget("story_text")->GetText(), "world");
    EXPECT_EQ(story.GetCurrentText(), "world");

    story.NextPage();
    EXPECT_EQ(Widget("story_text")->GetText(), "Save 100% of it") << "taken literally";
    EXPECT_EQ(story.GetCurrentText(), "Save 100% of it");
}

TEST_F(StoryboardTest, ALoopingSoundStartsAgainWhenItEndsUntilThePageChanges)
{
    VideoStoryboard story(pages);
    ASSERT_TRUE(story.Start("bell"));
    ASSERT_EQ(audio.Count("PlaySound(bell, 1)"), 1);
    // Kept to show later that a repeat plays on a new channel.
    const uint32_t first = story.soundChannel;
    ASSERT_NE(first, 0u);
    story.Update(0.1f);
    EXPECT_EQ(audio.Count("PlaySound(bell, 1)"), 1) << "still playing";
    // One play is already counted, so the rounds start at 2. Ending the channel alone plays
    // nothing: the next Update notices the silence and starts the sound again.
    for (int round = 2; round <= 3; ++round) {
        audio.End(story.soundChannel);
        story.Update(0.1f);
        EXPECT_EQ(audio.Count("PlaySound(bell, 1)"), round);
    }
    EXPECT_NE(story.soundChannel, first);

    // Read before the page turns, since the storyboard's own channel may change with the page.
    const uint32_t last = story.soundChannel;
    story.NextPage();
    EXPECT_FALSE(audio.IsChannelActive(last)) << "the page's sound stops with it";
    story.Update(0.1f);
    EXPECT_EQ(audio.Count("PlaySound(bell, 1)"), 3) << "the next page has no looping sound";
}

TEST_F(StoryboardTest, AVideoPageFadesInFromBlackHeldAtItsStartAndWithoutAFadeShowsAtOnce)
{
    VideoStoryboard story(pages);
    ASSERT_TRUE(story.Start("quiet"));
    EXPECT_EQ(story.GetBrightness(), 1.0f) << "FadeIn 0: full brightness before any update";
    // Brightness reaches the video's colour when the page is drawn, so the colour is checked after
    // a Render.
    story.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(story.video->colour.x, 1.0f);

    ASSERT_TRUE(story.Start("fade"));
    EXPECT_EQ(story.video->colour.x, 0.0f) << "opaque black until drawn";
    // With a FadeIn of 1 s, each step of 0.25 s adds a quarter of full brightness. The time in a
    // row only labels a failure; the step itself is fixed in the loop.
    const struct {
        float at, grey;
    } samples[] = {{0.25f, 0.25f}, {0.5f, 0.5f}, {0.75f, 0.75f}};
    for (const auto& s : samples) {
        story.Update(0.25f);
        EXPECT_NEAR(story.GetBrightness(), s.grey, 1e-4f) << s.at;
        EXPECT_EQ(story.GetTime(), 0.0f) << "the video waits for the fade";
        story.Render(math::Vec2(0.0f, 0.0f), 1.0f);
        EXPECT_NEAR(story.video->colour.y, s.grey, 1e-4f);
    }
}

TEST_F(StoryboardTest, VideoPagesMoveOnAtTheEndAfterTheirDurationOrNotAtAll)
{
    struct Case {
        const char* page;
        float leaves; // seconds on the page; -1: it stays
        const char* why;
    };
    // "fade" takes 1 s to fade in, 1 s of clip and 1 s to fade out, 3 s in all. "timed" leaves
    // after 3.5 s although its video has 6.5 s left.
    const Case cases[] = {
        {"fade", 1.0f + 1.0f + 1.0f, "the fade in, the one-second clip, the fade out"},
        {"stay", -1.0f, "AutoAdvance false stays on the ended video"},
        {"timed", 3.0f + 0.5f, "Duration 3 plus FadeOut, whatever the ten-second video"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        VideoStoryboard story(pages);
        ASSERT_TRUE(story.Start(c.page));
        // The limit of 12 s is longer than the longest video, so a page that waited for its video
        // instead of its Duration would be timed and fail, not be taken for one that stays.
        const float took = TimeOnPage(story, 0.05f, 12.0f);
        if (c.leaves < 0.0f) {
            // An exact comparison is right here, as TimeOnPage returns the literal -1 when the
            // page is never left.
            EXPECT_EQ(took, -1.0f);
            EXPECT_TRUE(story.video->IsAtEnd());
            continue;
        }
        // Each change of phase is only seen at an update, so the sum may come out a step or so
        // late; 0.11 allows for two steps of 0.05 s.
        EXPECT_NEAR(took, c.leaves, 0.11f);
        EXPECT_EQ(story.GetCurrentPage()->Name, "quiet");
    }

    // The darkening shows only once the video has reached its last frame.
    VideoStoryboard story(pages);
    // This page is left at about 3.5 s of a ten-second video, so the last frame is never reached
    // and the picture stays at full brightness even through the FadeOut.
    ASSERT_TRUE(story.Start("timed"));
    while (story.GetCurrentPage()->Name == "timed") {
        EXPECT_EQ(story.GetBrightness(), 1.0f) << story.GetTime();
        story.Update(0.05f);
    }
}

TEST_F(StoryboardTest, AVoiceOverLongerThanTheVideoHoldsThePage)
{
    VideoStoryboard story(pages);
    ASSERT_TRUE(story.Start("voiced"));
    ASSERT_TRUE(voices.IsSoundPlaying("vo_long"));
    // The clip ends after 1 s and FadeOut is 0, so only the voice line can be holding the page.
    EXPECT_EQ(TimeOnPage(story, 0.05f, 3.0f), -1.0f) << "three seconds on a one-second video";
    EXPECT_TRUE(story.video->IsAtEnd());
    // Ends the line as if it had played out; the storyboard learns of it at its next Update.
    voices.playing["vo_long"] = false;
    story.Update(0.05f);
    EXPECT_EQ(story.GetCurrentPage()->Name, "quiet") << "the line has ended";
}

} // namespace
