// The guide's three screens driven by clicks as a player makes them: the
// contents opening a chapter, the page walking its chapter and going back
// or closing, the thumbnails opening the picture popup, the popup browsing
// its set, body links, and the page across "Reload scripts".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/guide/guide_data.h"
#include "engine/guide/guide_layout.h"
#include "engine/guide/guide_thumbnails.h"
#include "engine/guide/guide_ui_page.h"
#include "engine/guide/guide_ui_popup.h"
#include "engine/math/colour.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "tests/engine/guide/guide_kit.h"
#include "tests/support/log_capture.h"

namespace {

using Names = std::vector<std::string>;

// Opens the guide before each test body, so a test can go straight to Notify. The helpers look the
// screens and widgets up afresh on each call instead of keeping pointers, so they stay right when
// a screen closes or its data is reloaded.
class GuideScreensTest : public guidetest::GuideTest {
protected:
    GuideScreensTest() { guide.Open(); }

    guide::GuideUIPage* Page() { return dynamic_cast<guide::GuideUIPage*>(guide.FindUI(kPage)); }
    guide::GuideUIPopup* Popup() { return dynamic_cast<guide::GuideUIPopup*>(guide.FindUI(kPopup)); }
    // Gives "none" for a page that shows no entry. The page itself is dereferenced unchecked, so
    // the guide must already know a screen under kPage.
    std::string Entry() { return Page()->GetEntry() ? Page()->GetEntry()->name : "none"; }
    // One frame of the game while a guide screen is shown.
    void Frame() { guide.Update(1.0f / 60.0f); }
    std::string Text(const std::string& panel, const std::string& name) { return Widget(panel, name)->GetText(); }
    // Reads the sprite of the first state. An empty result means that the sprite has no image,
    // whatever name it may carry.
    std::string Image(const std::string& panel, const std::string& name)
    {
        const ui::UISprite& sprite = Widget(panel, name)->stateSprites[0];
        return sprite.HasImage() ? sprite.name : "";
    }
    // Full white counts as lit and half grey as dimmed; a third colour fails the check and returns
    // false. The button's label has to carry the same colour as its widget, so a button that is
    // dimmed only in part fails too.
    bool Lit(const std::string& panel, const std::string& button)
    {
        const ui::UIWidget* widget = Widget(panel, button);
        const uint32_t full = math::MakeARGB(1.0f, 1.0f, 1.0f, 1.0f);
        const uint32_t half = math::MakeARGB(0.5f, 0.5f, 0.5f, 1.0f);
        EXPECT_TRUE(widget->color == full || widget->color == half) << button;
        EXPECT_EQ(widget->text.colour, widget->color) << button;
        return widget->color == full;
    }
    // Reads what the list holds at this moment, so a call straight after a reload shows whether
    // the page has already refilled it. The result is empty both for a list without rows and for a
    // widget that is no list.
    Names Rows()
    {
        Names rows;
        if (auto* list = dynamic_cast<ui::UIListWidget*>(Widget(kPage, "guide_plain_body")))
            for (const auto& row : list->rows)
                rows.push_back(util::WideToUtf8(row->text));
        return rows;
    }
    // A row of the plain layout's body list (0.05 high, 0.01 apart, from 0.1).
    void ClickRow(int32_t row) { Click(0.2f, 0.1f + 0.06f * static_cast<float>(row) + 0.025f); }
};

TEST_F(GuideScreensTest, TheContentsOpenTheFirstPageOfAChapterThatHasOne)
{
    ASSERT_TRUE(guide.Notify(kTOC, "anything"));
    EXPECT_EQ(Shown(), Names{kTOC});
    // There are six slots but four chapters, so slots 5 and 6 have to be hidden.
    for (int32_t slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(Visible(kTOC, "chapter_" + std::to_string(slot)), slot <= 4) << slot;
    EXPECT_EQ(Text(kTOC, "chapter_2_text"), "Garden");
    EXPECT_EQ(Image(kTOC, "chapter_1_image"), "prologue.png");

    // The attic has no entries; the garden is not available yet.
    guide.lockedChapter = "garden";
    // The frame after each click matters: screens close in Update, so a contents screen wrongly
    // marked for closing would still be listed before it.
    for (const char* chapter : {"chapter_3", "chapter_2"}) {
        ClickOn(kTOC, chapter);
        Frame();
        EXPECT_EQ(Shown(), Names{kTOC}) << chapter;
    }
    // The same click on the same chapter now works, which shows that the lock alone held it back.
    guide.lockedChapter.clear();
    ClickOn(kTOC, "chapter_2");
    // The page opens within the click, while the contents leave at the next frame; in between both
    // are listed.
    EXPECT_EQ(Shown(), (Names{kTOC, kPage}));
    Frame();
    EXPECT_EQ(Shown(), Names{kPage});
    EXPECT_FALSE(manager.FindPanel(kTOC)->IsVisible());
    EXPECT_EQ(Entry(), "well");
}

TEST_F(GuideScreensTest, ThePageShowsItsEntryInItsLayoutAndWalksTheChapter)
{
    // The entry is found regardless of case, and the bracketed part of the argument has no say in
    // which entry is shown.
    ASSERT_TRUE(guide.Notify(kPage, "ARRIVAL[from a link]"));
    EXPECT_EQ(Entry(), "arrival");
    EXPECT_EQ(Text(kPage, "guide_plain_title"), "Arrival");
    EXPECT_EQ(Text(kPage, "guide_plain_caption"), "The gate");
    EXPECT_EQ(Image(kPage, "guide_plain_image"), "gate.png");
    // The rows show the text without the link targets that a click on them sends. The second row's
    // trailing space is expected: a row's end is not trimmed.
    EXPECT_EQ(Rows(), (Names{"Take the lantern", "Read the letter ", "Open the garden"}));
    EXPECT_TRUE(Visible(kPage, "guide_plain"));
    EXPECT_FALSE(Visible(kPage, "guide_wide"));

    // The first entry of its chapter: "prev_btn" is dimmed and does nothing.
    EXPECT_FALSE(Lit(kPage, "prev_btn"));
    EXPECT_TRUE(Lit(kPage, "next_btn"));
    ClickOn(kPage, "prev_btn");
    EXPECT_EQ(Entry(), "arrival");
    // The second click on "next_btn" at "cellar" changes nothing. The step back then lands on
    // "letter", so the surplus click was not counted.
    const std::vector<std::pair<const char*, const char*>> steps = {
        {"next_btn", "letter"}, {"next_btn", "cellar"}, {"next_btn", "cellar"}, {"prev_btn", "letter"}};
    for (const auto& [button, entry] : steps) {
        ClickOn(kPage, button);
        EXPECT_EQ(Entry(), entry) << button;
    }
    // One row is left of the three that "arrival" had: changing the entry replaces the list
    // instead of adding to it.
    EXPECT_EQ(Rows(), Names{"A plain line"});
    EXPECT_TRUE(Lit(kPage, "prev_btn"));
    ClickOn(kPage, "next_btn");
    EXPECT_FALSE(Lit(kPage, "next_btn")); // the last entry of the prologue
    EXPECT_EQ(Shown(), Names{kPage});
}

TEST_F(GuideScreensTest, APageWhoseLayoutIsMissingKeepsTheLayoutShown)
{
    testkit::LogCapture log;
    ASSERT_TRUE(guide.Notify(kPage, "well"));
    EXPECT_TRUE(Visible(kPage, "guide_wide"));
    EXPECT_EQ(Text(kPage, "guide_wide_title"), "The well");
    // A missing layout does not make the call fail. The page takes the new entry and logs the
    // error, but "guide_wide" from the entry before stays visible.
    ASSERT_TRUE(guide.Notify(kPage, "shed"));
    EXPECT_TRUE(log.Contains("Error setting guide layout to guide_missing !!", util::MSG_ERROR)) << log.All();
    EXPECT_TRUE(Visible(kPage, "guide_wide"));
    EXPECT_EQ(Entry(), "shed");
    // A name that is no entry shows nothing.
    EXPECT_FALSE(guide.Notify(kPage, "nowhere"));
    EXPECT_EQ(Entry(), "shed");
    // With the page closed, the unknown name is tried once more: it must not open an empty page
    // either.
    ClickOn(kPage, "shutdown_btn");
    Frame();
    EXPECT_FALSE(guide.Notify(kPage, "nowhere"));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(GuideScreensTest, ExitBringsBackTheContentsAndShutdownDoesNot)
{
    ASSERT_TRUE(guide.Notify(kPage, "letter"));
    ClickOn(kPage, "exit_btn");
    EXPECT_EQ(Shown(), Names{kPage}); // closed at the next frame
    Frame();
    EXPECT_EQ(Shown(), Names{kTOC});
    EXPECT_FALSE(manager.FindPanel(kPage)->IsVisible());
    EXPECT_TRUE(manager.FindPanel(kTOC)->IsVisible());

    // The contents' own exit button leads back to nothing, so no screen is left.
    ClickOn(kTOC, "exit_btn");
    Frame();
    EXPECT_TRUE(Shown().empty());
    ASSERT_TRUE(guide.Notify(kPage, "letter"));
    ClickOn(kPage, "shutdown_btn");
    Frame();
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(manager.FindPanel(kPage)->IsVisible());
    EXPECT_FALSE(manager.FindPanel(kTOC)->IsVisible());
    // Shown again, exit brings back the contents once more.
    ASSERT_TRUE(guide.Notify(kPage, "letter"));
    // The shutdown before this must not stick to the page: once shown again, its exit button has
    // to behave as it did the first time.
    ClickOn(kPage, "exit_btn");
    Frame();
    EXPECT_EQ(Shown(), Names{kTOC});
}

TEST_F(GuideScreensTest, ThePopupKeepsItsIndexWithinTheSet)
{
    // The argument is a set name with an optional start index in brackets. The garden set has
    // indices 0 to 3, so 99 becomes 3 and -4 becomes 0; a missing or unreadable index counts as 0,
    // and the case of the name is ignored.
    const struct {
        const char* argument;
        int32_t index;
        const char* caption;
    } cases[] = {
        {"garden[99]", 3, "The bucket"}, {"garden[-4]", 0, "The gate"}, {"GARDEN", 0, "The gate"},
        {"garden[2]", 2, "The shed"},    {"garden[x]", 0, "The gate"},  {"well[1]", 1, "The bucket"},
    };
    // The popup is not closed between the cases, so each call has to replace the set and index
    // left by the one before.
    for (const auto& c : cases) {
        ASSERT_TRUE(guide.Notify(kPopup, c.argument)) << c.argument;
        EXPECT_EQ(Popup()->GetIndex(), c.index) << c.argument;
        EXPECT_EQ(Text(kPopup, "caption"), c.caption) << c.argument;
    }
    // Still the last case, "well[1]": the title is the picture's file name, and the caption is its
    // description.
    EXPECT_EQ(Text(kPopup, "title"), "bucket.png");
    EXPECT_EQ(Image(kPopup, "image"), "bucket.png");
    EXPECT_FALSE(guide.Notify(kPopup, "attic[1]"));

    // Browsing stops at both ends.
    ASSERT_TRUE(guide.Notify(kPopup, "garden[2]"));
    // From index 2 the first click reaches 3 and the second stays there.
    for (int32_t expected : {3, 3}) {
        ClickOn(kPopup, "next_btn");
        EXPECT_EQ(Popup()->GetIndex(), expected);
    }
    EXPECT_FALSE(Lit(kPopup, "next_btn"));
    EXPECT_TRUE(Lit(kPopup, "prev_btn"));
    for (int32_t expected : {2, 1, 0, 0}) {
        ClickOn(kPopup, "prev_btn");
        EXPECT_EQ(Popup()->GetIndex(), expected);
    }
    EXPECT_FALSE(Lit(kPopup, "prev_btn"));
    EXPECT_EQ(Text(kPopup, "title"), "gate.png");
}

TEST_F(GuideScreensTest, AThumbnailOpensThePopupAtItsPictureAgainAndAgain)
{
    ASSERT_TRUE(guide.Notify(kPage, "arrival"));
    const std::vector<std::pair<const char*, const char*>> slots = {
        {"gate.png", "The gate"}, {"well.png", "The well"}, {"shed.png", "The shed"}};
    for (size_t i = 0; i < slots.size(); ++i) {
        // Slots count from 1 but set indices from 0, which is why "thumbnail_3" asks for
        // "garden[2]" below.
        const std::string slot = "thumbnail_" + std::to_string(i + 1);
        EXPECT_TRUE(Visible(kPage, slot)) << slot;
        EXPECT_EQ(Image(kPage, slot + "_image"), slots[i].first);
        EXPECT_EQ(Text(kPage, slot + "_caption"), slots[i].second);
    }

    // The second round shows that closing the popup leaves nothing behind that would stop the same
    // thumbnail from opening it again.
    for (int32_t round = 0; round < 2; ++round) {
        guide.notified.clear();
        ClickOn(kPage, "thumbnail_3");
        EXPECT_EQ(guide.notified, Names{"guide_popup garden[2]"});
        EXPECT_EQ(Shown(), (Names{kPage, kPopup}));
        EXPECT_EQ(Text(kPopup, "title"), "shed.png");
        // The popup stays open over the frames until its exit button.
        Frame();
        Frame();
        EXPECT_EQ(Shown(), (Names{kPage, kPopup}));
        ClickOn(kPopup, "exit_btn");
        // No frame is needed here: the popup closes within the click, unlike the page and the
        // contents.
        EXPECT_EQ(Shown(), Names{kPage});
        EXPECT_FALSE(manager.FindPanel(kPopup)->IsVisible());
    }

    // A page without thumbnails hides the strip; its slots do nothing.
    ASSERT_TRUE(guide.Notify(kPage, "letter"));
    for (int32_t slot = 1; slot <= 3; ++slot)
        EXPECT_FALSE(Visible(kPage, "thumbnail_" + std::to_string(slot)));
    guide.notified.clear();
    // The handler is called directly, although the slot is hidden, so it has to notice by itself
    // that the slot holds no picture.
    Page()->GetThumbnails()->OnThumbnailClicked(ui::kEventLmbRelease, Widget(kPage, "thumbnail_1"));
    EXPECT_TRUE(guide.notified.empty());
}

TEST_F(GuideScreensTest, LinkedBodyLinesReachTheGuideWhileAScreenIsShown)
{
    ASSERT_TRUE(guide.Notify(kPage, "arrival"));
    // Three clicks give two links, as one of the rows is plain text. The target "garden[shed.png]"
    // arrives with its own brackets intact.
    for (int32_t row : {0, 1, 2})
        ClickRow(row);
    EXPECT_EQ(guide.links, (Names{"page:letter", "set:garden[shed.png]"}));

    // With every screen closed, the guide must no longer react to the layout manager's event, so
    // the count stays at 2.
    guide.CloseAll();
    guide::GuideBodyText link = guide::GuideBodyText::Parse("Go[page:well]");
    guide::GuideLayoutManager::Get().bodyTextEvent.Notify(&link);
    EXPECT_EQ(guide.links.size(), 2u);
}

TEST_F(GuideScreensTest, ABodyClickAfterReloadingScriptsFollowsTheNewLines)
{
    ASSERT_TRUE(guide.Notify(kPage, "arrival"));
    files.Put(guide::GuideEntryData::kFile,
              "GuideEntries = { { Name = 'arrival', Chapter = 'Prologue', Layout = 'guide_plain',"
              " Title = 'Arrival again', Text = 'Take the lantern, Go down[page:cellar]' },"
              " { Name = 'cellar', Chapter = 'Prologue', Layout = 'guide_plain', Text = 'Stairs' } }");
    // No frame follows before the checks, so the page has to refresh itself during the reload.
    guide::GuideEntryData::Get().Reload();

    // Compares addresses, not names: the page must hold the newly loaded entry and not the object
    // from before the reload.
    EXPECT_EQ(Page()->GetEntry(), guide::GuideEntryData::Get().Find("arrival"));
    EXPECT_EQ(Text(kPage, "guide_plain_title"), "Arrival again");
    EXPECT_EQ(Rows(), (Names{"Take the lantern", "Go down"}));
    // Clicks at y = 0.1 + 0.06 + 0.025 = 0.185, the middle of the second row, which spans 0.16 to
    // 0.21.
    ClickRow(1);
    EXPECT_EQ(guide.links, Names{"page:cellar"});
    EXPECT_TRUE(Lit(kPage, "next_btn"));
    // "letter" is not in the new file, so the next entry after "arrival" is now "cellar".
    ClickOn(kPage, "next_btn");
    EXPECT_EQ(Entry(), "cellar");
}

TEST_F(GuideScreensTest, APageWhoseEntryGoesOnReloadingCloses)
{
    testkit::LogCapture log;
    ASSERT_TRUE(guide.Notify(kPage, "letter"));
    // The new file has no "letter", the entry on show, so the page has nothing to return to after
    // the reload.
    files.Put(guide::GuideEntryData::kFile,
              "GuideEntries = { { Name = 'arrival', Chapter = 'Prologue', Layout = 'guide_plain' } }");
    guide::GuideEntryData::Get().Reload();
    EXPECT_TRUE(log.Contains("Guide entry letter is gone after reloading", util::MSG_WARNING)) << log.All();
    // The body is emptied during the reload itself, while the page closes at the next frame and,
    // as with its exit button, brings back the contents.
    EXPECT_TRUE(Rows().empty());
    Frame();
    EXPECT_EQ(Shown(), Names{kTOC});
}

} // namespace
