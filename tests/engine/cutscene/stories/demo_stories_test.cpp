// The demo's subtitles, storyboard pages and page panel as the game reads
// them: every line lasts a while, every page's media is in the demo, its
// Next and its subtitle exist, and its panel holds the widgets a
// storyboard binds.
#include <gtest/gtest.h>

#include <string>

#include "engine/cutscene/stories/cutscene_storyboard.h"
#include "engine/cutscene/stories/storyboard_data.h"
#include "engine/cutscene/stories/subtitle_data.h"
#include "engine/util/log.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"

namespace {

// Copies the demo's own tables and page panel into the in-memory script source, so that data
// objects made without a path read the demo's content. The one test walks the subtitles first,
// then the video pages, then the stream pages. Each page goes through CheckPage with the media the
// caller found for it, because the two kinds of page look for their media in different places.
class DemoStoriesTest : public uitest::ManagerTest {
protected:
    DemoStoriesTest()
    {
        // These must be in place before a test makes its tables, since a table reads its file when
        // it is constructed.
        for (const char* file : {cutscene::SubtitleData::kFile, cutscene::StoryboardData::kFile,
                                 cutscene::StreamStoryboardData::kFile, "ui/story_pages.ui"})
            files.Put(file, testkit::ReadDemoFile(file));
        // The checks are about names and widgets, so one small size does for all the pictures the
        // panel draws.
        for (const char* picture :
             {"ui/panel.png", "ui/icon_next.png", "ui/button.png", "ui/button_hover.png", "ui/button_pressed.png"})
            AddPicture(picture, 16, 16);
    }

    // A page's fields that name other content.
    void CheckPage(const cutscene::StoryboardPage& page, const cutscene::SubtitleData& subtitles,
                   const std::string& media)
    {
        SCOPED_TRACE(page.Name);
        EXPECT_TRUE(page.Video.empty() || !media.empty()) << page.Video;
        // A text without a space is taken for a subtitle's name, so "garden_opening" must be found
        // while "Hello there" passes unchecked. A literal text of one word would fail here.
        if (!page.Text.empty() && page.Text.find(' ') == std::string::npos) {
            EXPECT_NE(subtitles.Find(page.Text), nullptr) << "a one-word text names a subtitle: " << page.Text;
        }
        // Pages may share a panel, so one that an earlier page loaded is used again instead of
        // being loaded twice.
        ui::UIWidget* panel = manager.FindPanel(page.UIPanel);
        if (!panel)
            panel = manager.LoadPanel("ui/" + page.UIPanel + ".ui");
        // A failed ASSERT leaves only this helper; the caller's loop still goes on to the next
        // page.
        ASSERT_NE(panel, nullptr) << page.UIPanel;
        using S = cutscene::CutsceneStoryboard;
        for (const char* widget : {S::kTextContainer, S::kText, S::kTitle, S::kFrame, S::kRight, S::kLeft, S::kSkip,
                                   S::kCaptionBg, S::kCaptionText})
            EXPECT_NE(panel->FindChild(widget), nullptr) << widget;
    }
};

TEST_F(DemoStoriesTest, TheDemoLinesAndPagesNameWhatTheDemoHolds)
{
    // Made before the tables, so that whatever reading them or loading a panel reports is counted
    // at the end.
    testkit::LogCapture log;
    const cutscene::SubtitleData subtitles;
    // An empty table would let the loop below pass with nothing checked.
    ASSERT_GT(subtitles.Records().Count(), 0u);
    for (const auto& record : subtitles.Records())
        for (const cutscene::SubtitleLine& line : record.value->lines) {
            EXPECT_LT(line.Start, line.End) << record.value->name << ": " << line.Text;
            EXPECT_FALSE(line.Text.empty()) << record.value->name;
        }
    EXPECT_NE(subtitles.Find("garden_opening"), nullptr) << "the chapter's opening clip has its lines";

    const std::string clips = testkit::ReadDemoFile("CMakeLists.txt");
    const cutscene::StoryboardData videoPages;
    ASSERT_GT(videoPages.Records().Count(), 0u);
    for (const auto& record : videoPages.Records()) {
        const cutscene::VideoStoryboardPage& page = *record.value;
        const std::string media =
            page.Video.empty() ? std::string() : testkit::ReadDemoFile("cutscenes/" + page.Video + ".lua");
        CheckPage(page, subtitles, media);
        if (!page.Next.empty()) {
            EXPECT_NE(videoPages.Find(page.Next), nullptr) << page.Next;
        }
    }
    const cutscene::StreamStoryboardData streamPages;
    ASSERT_GT(streamPages.Records().Count(), 0u);
    for (const auto& record : streamPages.Records()) {
        const cutscene::StreamStoryboardPage& page = *record.value;
        // The space after the name keeps a page's "intro" from matching a clip called
        // "intro_long", and means that the build file must write a space right after the clip's
        // name.
        const bool made = clips.find("video_clip(" + page.Video + " ") != std::string::npos;
        CheckPage(page, subtitles, made ? page.Video : std::string());
        if (!page.Next.empty()) {
            // The chain stays within its own kind: a stream page's Next is looked up among the
            // stream pages only.
            EXPECT_NE(streamPages.Find(page.Next), nullptr) << page.Next;
        }
    }
    EXPECT_EQ(log.Count("", util::MSG_BADDATA) + log.Count("", util::MSG_ERROR), 0) << log.All();
}

} // namespace
