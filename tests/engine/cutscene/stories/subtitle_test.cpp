// The subtitle table read from memory and the subtitle player on real
// widgets: which line each group shows as the time moves on, back and over
// overlapping lines, the line's font and scale and the widget's own coming
// back, lines of groups nobody bound, and a second group of one ID.
#include "engine/cutscene/stories/cutscene_subtitle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cutscene/stories/subtitle_data.h"
#include "engine/util/log.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"

namespace {

using cutscene::CutsceneSubtitle;
using cutscene::SubtitleData;

// "story": group 0 has a line from 1 to 3 and an overlapping one from 2 to
// 5, then a gap and a line from 6 to 8; group 1 a line in a big font; group
// 7 has nobody bound to it. "empty" has a line that lasts no time;
// "nested" a line from 2 to 4 inside one from 1 to 5.
constexpr const char* kLines = R"lua(Subtitles = {
    { Name = "story", Text = "first", Start = 1, End = 3 },
    { Name = "Story", Text = "second", Start = 2, End = 5 },
    { Name = "story", Text = "after the gap 100%", Start = 6, End = 8 },
    { Name = "story", Text = "aside", Start = 0, End = 4, ID = 1, Font = "big", Scale = 2 },
    { Name = "story", Text = "nobody's", Start = 0, End = 9, ID = 7 },
    { Name = "empty", Text = "never", Start = 2, End = 2 },
    { Name = "nested", Text = "early", Start = 1, End = 5 },
    { Name = "nested", Text = "late", Start = 2, End = 4 },
    { Text = "no name", Start = 0, End = 9 },
    "not a line",
})lua";

// Sets up a subtitle table in memory and two widgets for its lines. A test binds widgets to group
// IDs on a CutsceneSubtitle of its own, chooses a name from the table and then moves the time with
// Update, reading the result from the widgets or from GetLineText. The widgets start in the font
// "fixed" and "aside" also at half scale, so a line's own font and scale can be seen to come and
// go.
class SubtitleTest : public uitest::ManagerTest {
protected:
    SubtitleTest()
    {
        big = new testkit::FixedFont("big", 20, 40);
        FontManager::Get().Add("big", big);
        text.SetFont("fixed");
        aside.SetFont("fixed");
        aside.SetFontScale(0.5f);
    }
    ~SubtitleTest() override { FontManager::Get().RemoveFont("big"); }

    // What the text widget shows at each time, in turn.
    std::vector<std::string> Run(CutsceneSubtitle& player, const std::vector<float>& times)
    {
        // Only the text widget is read, so the player must have it bound to the group in question.
        std::vector<std::string> shown;
        for (float t : times) {
            player.Update(t);
            shown.push_back(text.GetText());
        }
        return shown;
    }

    testkit::FixedFont* big = nullptr;
    // Runs before the table below is constructed, because members are initialised in the order
    // they are declared; the table then finds its file.
    bool written = (files.Put("subs.lua", kLines), true);
    SubtitleData data{"subs.lua"};
    ui::UIWidget& text = *Add("text", {0.0f, 0.8f}, {1.0f, 0.1f});
    ui::UIWidget& aside = *Add("aside", {0.0f, 0.0f}, {1.0f, 0.1f});
};

TEST_F(SubtitleTest, TheTableGroupsLinesByNameInFileOrderAndSkipsNamelessOnes)
{
    // Ten entries leave three groups: "story", "empty" and "nested".
    ASSERT_EQ(data.Records().Count(), 3u) << "names ignore case; the nameless line and the string are skipped";
    const cutscene::SubtitleInfo* story = data.Find("STORY");
    ASSERT_NE(story, nullptr);
    ASSERT_EQ(story->lines.size(), 5u);
    // "Story" joined "story", and the lines keep the order of the file, so the indexes below
    // follow it.
    EXPECT_EQ(story->lines[1].Text, "second");
    EXPECT_EQ(story->lines[0].ID, 0) << "ID defaults to 0";
    EXPECT_EQ(story->lines[0].Scale, -1.0f) << "Scale defaults to -1";
    EXPECT_EQ(story->lines[0].Font, "");
    EXPECT_EQ(story->lines[3].Font, "big");
    EXPECT_EQ(story->lines[3].Scale, 2.0f);
    EXPECT_EQ(story->lines[2].End, 8.0f);
}

TEST_F(SubtitleTest, EachGroupShowsTheLineOfItsTimeAndNeverAnEarlierOneAgain)
{
    struct Case {
        const char* what;
        std::vector<float> times;
        std::vector<std::string> shown;
        // The default that applies when a row leaves the name out.
        const char* subtitles = "story";
    };
    // A line shows from its Start up to but not including its End: "first" is there at 1.0, and at
    // 5.0 "second" is gone. Once a line has shown, neither it nor an earlier one comes back after
    // it is replaced or cleared, but a later one still may. So 1.5, 5.5, 3.0 ends on "second",
    // which had not been shown yet, while 6.5, 4.0 gives nothing, as "second" comes before the
    // line already shown.
    const Case cases[] = {
        {"in order, through the overlap and the gap",
         {0.5f, 1.0f, 2.5f, 2.9f, 4.0f, 5.0f, 5.5f, 6.0f, 7.99f, 8.0f},
         {"", "first", "second", "second", "second", "", "", "after the gap 100%", "after the gap 100%", ""}},
        {"the later of two overlapping lines wins at once and the earlier does not come back",
         {2.5f, 1.5f, 2.5f, 6.5f},
         {"second", "", "", "after the gap 100%"}},
        {"a clock running backwards shows no earlier line",
         {6.5f, 4.0f, 1.5f, 5.5f, 7.0f},
         {"after the gap 100%", "", "", "", ""}},
        {"a line that ended does not come back when the clock goes back into it",
         {2.5f, 5.5f, 2.5f, 1.5f},
         {"second", "", "", ""}},
        {"a group emptied after a line shows a later one",
         {1.5f, 5.5f, 3.0f},
         {"first", "", "second"}},
        {"a later line that ends first goes at its end, and the earlier one does not come back",
         {1.5f, 2.5f, 3.9f, 4.0f, 4.5f, 5.0f},
         {"early", "late", "late", "", "", ""},
         "nested"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The player remembers which lines it has shown, so each case needs a new one.
        CutsceneSubtitle player(data);
        player.AddGroup(0, &text);
        player.SetSubtitles(c.subtitles);
        EXPECT_EQ(Run(player, c.times), c.shown);
    }
}

TEST_F(SubtitleTest, ALineOfNoLengthNeverShowsAndAnUnknownNameShowsNothing)
{
    CutsceneSubtitle player(data);
    player.AddGroup(0, &text);
    // The line of "empty" starts and ends at 2, so no time lies inside it, not even the 2.0
    // sampled below.
    for (const char* name : {"empty", "missing"}) {
        SCOPED_TRACE(name);
        // Stale text, to show that SetSubtitles clears the widget before any Update.
        text.SetText("left over");
        player.SetSubtitles(name);
        EXPECT_EQ(text.GetText(), "") << "choosing subtitles empties the widgets";
        EXPECT_EQ(Run(player, {1.9f, 2.0f, 2.1f}), (std::vector<std::string>{"", "", ""}));
        EXPECT_EQ(player.GetLineText(0), "");
    }
    // Asked after the last name of the loop, "missing", which is not in the table.
    EXPECT_FALSE(player.HasSubtitles());
}

TEST_F(SubtitleTest, GetLineTextAnswersTheShownLineAndNothingBetweenLines)
{
    CutsceneSubtitle player(data);
    player.AddGroup(0, nullptr); // read only, as the dialog's text control does
    player.SetSubtitles("story");
    // At 2.0 "first" still has a second to run, but "second" starts there and takes over at once.
    const std::pair<float, const char*> rows[] = {
        {1.5f, "first"}, {2.0f, "second"}, {5.5f, ""}, {6.5f, "after the gap 100%"}, {9.0f, ""}};
    for (const auto& [time, line] : rows) {
        player.Update(time);
        EXPECT_EQ(player.GetLineText(0), line) << time;
    }
    EXPECT_EQ(player.GetLineText(3), "") << "no group of that ID";
}

TEST_F(SubtitleTest, ALineTakesItsFontAndScaleAndTheWidgetGetsItsOwnBack)
{
    CutsceneSubtitle player(data);
    // The groups are bound in the reverse of their number, so a line must find its widget by ID
    // and not by position.
    player.AddGroup(1, &aside);
    player.AddGroup(0, &text);
    player.SetSubtitles("story");
    // At 1 s both groups have a line. The one for "aside" brings font "big" and scale 2; "first"
    // has neither and leaves its widget's font alone.
    player.Update(1.0f);
    EXPECT_EQ(aside.GetText(), "aside");
    EXPECT_EQ(aside.GetFontName(), "big");
    EXPECT_EQ(aside.GetFontScale(), 2.0f);
    EXPECT_EQ(text.GetFontName(), "fixed") << "no font in the line: the widget's";
    EXPECT_EQ(player.GetLineText(7), "") << "a line of a group nobody bound is ignored";

    // Past the aside's end at 4 s but still inside "second", so only one widget is emptied and
    // given its look back.
    player.Update(4.5f);
    EXPECT_EQ(aside.GetText(), "");
    EXPECT_EQ(aside.GetFontName(), "fixed");
    EXPECT_EQ(aside.GetFontScale(), 0.5f);
    EXPECT_EQ(text.GetText(), "second");

    player.Reset();
    EXPECT_EQ(text.GetText(), "");
    // Without the Reset, going back from 4.5 to 1.5 would show nothing, because "second" has
    // already been shown.
    player.Update(1.5f);
    EXPECT_EQ(text.GetText(), "first") << "Reset forgets the lines shown";
}

TEST_F(SubtitleTest, ASecondGroupOfOneIDIsAProgrammingErrorAndIsNotAdded)
{
    testkit::LogCapture log;
    CutsceneSubtitle player(data);
    player.AddGroup(0, &text);
    player.AddGroup(0, &aside);
    // The assertion is logged and the program goes on, so the test can check that the first
    // binding still works.
    EXPECT_TRUE(log.Contains("--- PROGRAMMER ASSERT!!! ---", util::MSG_FATAL)) << log.All();
    player.SetSubtitles("story");
    player.Update(1.5f);
    EXPECT_EQ(text.GetText(), "first");
    EXPECT_EQ(aside.GetText(), "") << "the first group keeps the ID";
}

TEST_F(SubtitleTest, AWidgetDestroyedWhileBoundIsLetGo)
{
    CutsceneSubtitle player(data);
    // A widget of the test's own, as it is destroyed below while the fixture's two must last.
    ui::UIWidget* gone = Add("gone", {0.0f, 0.5f}, {1.0f, 0.1f});
    player.AddGroup(0, gone);
    player.SetSubtitles("story");
    player.Update(1.5f);
    EXPECT_EQ(gone->GetText(), "first");
    // From here on the pointer must not be used; the test asks only the player.
    ASSERT_TRUE(manager.RemovePanel(gone, true));
    // The line changes from "first" to "second" at this time, so the player has a new text to show
    // and would write to the widget if it still held on to it.
    player.Update(2.5f);
    EXPECT_EQ(player.GetLineText(0), "second") << "the group goes on without its widget";
}

} // namespace
