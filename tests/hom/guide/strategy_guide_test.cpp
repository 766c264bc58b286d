// Where the guide opens: the searches by location and keywords, by
// checkpoint and through the walkthrough, the last page kept in the
// profile, and the links it follows.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/guide/guide_ui_page.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/overlays/hom_popup_manager.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "tests/hom/guide/guide_kit.h"

namespace guidetest {
namespace {

// Builds one row of the entries table. The title repeats the name, and the trailing comma lets
// calls be joined with +. Names and data are put between single quotes as they are, so they must
// not contain one.
std::string Row(const std::string& name, const std::string& chapter, const std::string& info,
                const std::string& data = "")
{
    return "{ Name = '" + name + "', Chapter = '" + chapter + "', Layout = 'plain', Title = '" + name +
           "', LocationInfo = '" + info + "', LocationData = '" + data + "' },";
}

// Entries for the hall, the drawer opened over it and two hall pages behind
// keywords.
const std::string kRoomEntries = Row("drawer_page", "ch1", "drawer") + Row("hall_kw_a", "ch1", "hall", "kw_a") +
                           Row("hall_kw_b", "ch1", "hall", "kw_b") + Row("study_page", "ch1", "study") +
                           Row("letter", "ch1", "nowhere");

TEST_F(GuideTest, OpensAtThePageForTheRoomTheKeywordsAndTheLastPageRead)
{
    PutEntries(kRoomEntries);
    SetChapter("ch1");
    struct Case {
        const char* room;
        const char* below;
        const char* keywords;
        const char* lastRead;
        const char* opens;
    };
    const Case cases[] = {
        {"drawer", "hall", "", "", "page:drawer_page"},     // the close-up's own page wins
        {"DRAWER", "hall", "", "", "page:drawer_page"},     // room names ignore case
        {"study", "", "", "", "page:study_page"},           // a plain page of the room
        {"hall", "", "kw_b", "", "page:hall_kw_b"},         // the first keyword test that passes
        {"hall", "", "", "", "page:hall_kw_a"},             // every test fails: the first of them
        {"hall", "", "", "letter", "page:letter"},          // ... unless a page was read before
        {"cellar", "hall", "", "", "page:hall_kw_a"},       // no page for the close-up: its main room
        {"cellar", "hall", "kw_a", "", "page:hall_kw_a"},   //
        {"cellar", "", "", "", "toc"},                      // nothing fits, nothing read: the contents
        {"", "", "kw_a", "letter", "toc"},                  // no active room: the contents
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " over " + c.below + " / " + c.keywords + " / " + c.lastRead);
        // Opening a page stores it as the last one read, so each case writes its own value first.
        // Without this, the page opened by one case could become the fall-back of the next.
        store_->GetStringData().Set("_HOMSGuide", "LastAccess", c.lastRead, {});
        // Keywords stay in the profile from case to case, so both are removed before the wanted
        // ones are set.
        for (const char* name : {"kw_a", "kw_b"})
            store_->GetKeywords().Remove(name, true, true);
        if (*c.keywords)
            store_->SetKeywords(c.keywords, false, nullptr, false);
        guide_.room = c.room;
        guide_.below = c.below;
        // Take "cellar" over "hall" without keywords. No entry names the cellar, so the room
        // beneath is tried. There hall_kw_a and hall_kw_b both fail their tests, nothing was read
        // before, and the first of the two opens.
        EXPECT_EQ(OpenWhereThePlayerIs(), c.opens);
    }
}

TEST_F(GuideTest, AChapterListMatchesEveryRoomWhileOneOfItsChaptersIsCurrent)
{
    // These are two forms of location. "%ch1, ch2" fits any room while one of the listed chapters
    // is current, and "ch3[hall; study]" needs both the chapter and one of the rooms. The story
    // has no ch9, so the third row must never be chosen.
    PutEntries(Row("early", "ch1", "%ch1, ch2") + Row("late_hall", "ch1", "ch3[hall; study]") +
               Row("unknown", "ch1", "%ch9"));
    guide_.room = "garden";
    for (const char* chapter : {"ch1", "ch2"}) {
        SetChapter(chapter);
        EXPECT_EQ(OpenWhereThePlayerIs(), "page:early") << chapter;
    }
    SetChapter("ch3");
    // Without the page read last, which would be the fall-back.
    store_->GetStringData().Set("_HOMSGuide", "LastAccess", "", {});
    EXPECT_EQ(OpenWhereThePlayerIs(), "toc") << "neither chapter is current, and the garden is not listed";
    // The capital letter is deliberate: rooms in a chapter's brackets are compared without regard
    // to case, as plain room names are.
    guide_.room = "Study";
    EXPECT_EQ(OpenWhereThePlayerIs(), "page:late_hall");
}

TEST_F(GuideTest, CheckpointSearchFindsTheEntryOfTheCheckpointDueNext)
{
    policy_.checkpoints = true;
    SetChapter("ch1");
    guide_.room = "hall";
    // With ch1 current and a1 due, only "listed" fits. "later" covers a2 to a3, "other" belongs to
    // ch2, and "fallback" has no checkpoints and waits until nothing else matches. The unknown
    // name "nope" is logged and passed over, and the a1 after it still counts.
    PutEntries(Row("no_chapter", "ch1", "") + Row("fallback", "ch1", "ch1") + Row("later", "ch1", "ch1", "a3:a2") +
               Row("listed", "ch1", "ch1", "nope, a1") + Row("other", "ch2", "ch2", "b1"));

    EXPECT_EQ(OpenWhereThePlayerIs(), "page:listed") << "a1 is due; the range a2..a3 is not";
    EXPECT_TRUE(log_.Contains("From and To are swapped: a3:a2")) << log_.All();
    EXPECT_TRUE(log_.Contains("Unknown checkpoint: nope")) << log_.All();

    // Completing a1 makes a2 the next one due. The range is written a3:a2, but it is put in order
    // and so includes a2.
    ASSERT_TRUE(hom::HOMCheckpointManager::Get().CompleteByName("a1", true));
    EXPECT_EQ(OpenWhereThePlayerIs(), "page:later") << "a2 is due, within the range given back to front";
    ASSERT_TRUE(hom::HOMCheckpointManager::Get().CompleteByName("a2", true));
    ASSERT_TRUE(hom::HOMCheckpointManager::Get().CompleteByName("a3", true));
    // With all of ch1 complete, the next checkpoint in the story is b1. Its entry "other" is still
    // not opened, because the profile stands in ch1.
    EXPECT_EQ(OpenWhereThePlayerIs(), "page:fallback") << "nothing due in ch1: the chapter's page without data";

    // A range with one unknown end cannot be placed, so the entry is dropped even though a1 itself
    // exists. No other entry is left to fall back on, and the contents open.
    PutEntries(Row("broken", "ch1", "ch1", "a1:missing"));
    EXPECT_EQ(OpenWhereThePlayerIs(), "toc");
    EXPECT_TRUE(log_.Contains("Failed to get one or both checkpoints: a1:missing")) << log_.All();
}

TEST_F(GuideTest, TheWalkthroughIsSearchedBackwardsOrForwardsThroughItsKeywords)
{
    guide_.linear = true;
    guide_.room = "hall";
    // In this mode the order of the rows is the walkthrough itself, and the search runs through it
    // by keyword. The room plays no part in which row is chosen.
    PutEntries(Row("start", "ch1", "", "") + Row("step_a", "ch1", "", "kw_a") + Row("step_b", "ch1", "", "kw_b") +
               Row("no_data", "ch1", "") + Row("step_c", "ch1", "", "kw_c"));
    struct Case {
        bool backwards;
        const char* keywords;
        const char* opens;
    };
    const Case cases[] = {
        {true, "", "page:start"},            // nothing passes: the first entry
        {true, "kw_a,kw_c", "page:step_c"},  // the last entry that passes
        {false, "", "page:start"},           // stops at the first failing test
        {false, "kw_a", "page:step_a"},      //
        {false, "kw_a,kw_c", "page:step_a"}, // kw_b fails before kw_c is reached
        {false, "kw_a,kw_b,kw_c", "page:step_c"},
    };
    // The direction changes the answer for the same keywords. With kw_a and kw_c set, the backward
    // search meets step_c first and takes it. The forward search passes step_a, fails at step_b
    // and stays with step_a.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.backwards ? "backwards " : "forwards ") + c.keywords);
        // Only the keywords are cleared between cases, not the last page read. The third case
        // still opens "start" although step_c was opened just before it, so this search does not
        // use the stored page.
        for (const char* name : {"kw_a", "kw_b", "kw_c"})
            store_->GetKeywords().Remove(name, true, true);
        if (*c.keywords)
            store_->SetKeywords(c.keywords, false, nullptr, false);
        guide_.backwards = c.backwards;
        EXPECT_EQ(OpenWhereThePlayerIs(), c.opens);
    }
    // The row without data is reported in the log and does not end the search: the last case above
    // gets past it to step_c.
    EXPECT_TRUE(log_.Contains("Linear algorithm requires valid strategy guide LocationData for entry 'no_data' !!"))
        << log_.All();
}

TEST_F(GuideTest, APageLinkIsRememberedWhereNoEntryFitsButNotOutsideRooms)
{
    SetChapter("ch1");
    PutEntries(Row("hall_page", "ch1", "hall") + Row("letter", "ch1", "nowhere"));
    guide_.room = "hall";
    EXPECT_EQ(OpenWhereThePlayerIs(), "page:hall_page");
    // The kind of link is written in capitals here and in small letters in other tests, so its
    // case does not matter. A page reached by a link is stored just like one the guide chose
    // itself.
    guide_.OpenLink("PAGE", "letter");
    EXPECT_EQ(TopScreen(), "page:letter");
    EXPECT_EQ(LastAccess(), "letter");

    guide_.room = "garden";
    // No entry names the garden, so the stored page opens.
    EXPECT_EQ(OpenWhereThePlayerIs(), "page:letter");
    guide_.room = "";
    // Without an active room the stored page is not used. It is not lost either, because showing
    // the contents leaves the stored name as it was.
    EXPECT_EQ(OpenWhereThePlayerIs(), "toc");
    EXPECT_EQ(LastAccess(), "letter");
}

TEST_F(GuideTest, ASetLinkOpensThePictureAndAMissingSetIsLogged)
{
    PutEntries(Row("hall_page", "ch1", "hall"));
    guide_.room = "hall";
    OpenWhereThePlayerIs();
    // The link names a set and, in brackets, one of its pictures. study.png is the second row of
    // "rooms", hence the index 1.
    guide_.OpenLink("set", "rooms[study.png]");
    EXPECT_EQ(TopScreen(), "popup:rooms[1]");
    guide_.OpenLink("set", "rooms[cellar.png]");
    EXPECT_EQ(TopScreen(), "popup:rooms[0]") << "a picture not in the set shows its first";
    guide_.OpenLink("set", "attic[a.png]");
    EXPECT_TRUE(log_.Contains("Could not find image set attic !!")) << log_.All();
    // A link of an unknown or empty kind changes nothing. The picture opened before the missing
    // set is still on top at the end.
    guide_.OpenLink("other", "rooms");
    guide_.OpenLink("", "rooms");
    EXPECT_EQ(TopScreen(), "popup:rooms[0]");
}

TEST_F(GuideTest, TheScreensAreShownAndHiddenAsPopups)
{
    PutEntries(Row("hall_page", "ch1", "hall"));
    guide_.room = "hall";
    OpenWhereThePlayerIs();
    for (int i = 0; i < 5; ++i)
        Frame();
    // The panel is fetched now because Hide takes the page off the active list at once, and the
    // last entry is then another screen. The popup itself needs more frames to disappear.
    ui::UIWidget* panel = guide_.GetActive().back()->GetPanel();
    ASSERT_NE(panel, nullptr);
    HOMPopupManager& popups = HOMPopupManager::Get();
    ASSERT_NE(popups.FindRecord("guide_page"), nullptr);
    EXPECT_TRUE(popups.FindUIPopup("guide_page")->IsVisible());
    guide_.GetActive().back()->Hide();
    EXPECT_EQ(TopScreen(), "toc") << "closing a page goes back to the contents";
    // At most 30 frames, one second, are allowed for hiding, and the loop ends early once the
    // panel is gone.
    for (int i = 0; i < 30 && panel->IsVisible(); ++i)
        Frame();
    EXPECT_FALSE(popups.FindUIPopup("guide_page")->IsVisible());
    EXPECT_TRUE(popups.FindUIPopup("guide_toc")->IsVisible());
}

TEST_F(GuideTest, AScreenClosedByTheBackKeyLeavesTheShownScreens)
{
    PutEntries(Row("hall_page", "ch1", "hall"));
    guide_.room = "hall";
    OpenWhereThePlayerIs();
    guide_.OpenLink("set", "rooms[study.png]");
    for (int i = 0; i < 5; ++i)
        Frame();
    ASSERT_EQ(TopScreen(), "popup:rooms[1]");
    // The picture's widget is kept because it leaves the active list when closed, and the loop
    // below still has to watch it.
    ui::UIWidget* picture = guide_.GetActive().back()->GetPanel();
    ASSERT_TRUE(picture->IsVisible());

    // The back key closes the top popup as the game sets the popups up:
    // clicks beside a popup, and the key, close it.
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    // This switch sits on the shared popup manager, so it is set back below for the tests that
    // follow. Only EXPECTs stand in between, which cannot leave the test before that.
    popups.dimmerClicksClose = true;
    EXPECT_TRUE(popups.CloseTopPopup());
    for (int i = 0; i < 30 && picture->IsVisible(); ++i)
        Frame();
    popups.dimmerClicksClose = false;
    EXPECT_FALSE(picture->IsVisible());
    EXPECT_EQ(TopScreen(), "page:hall_page") << "the page it was opened over is on top again";
    // Just the page is left in the list, so the picture was removed from it and not merely hidden.
    EXPECT_EQ(guide_.GetActive().size(), 1u);
}

// The last page comes from turning pages as well as from opening, and stays
// with the profile across a save and a new start.
TEST_F(GuideTest, TheLastPageReadIsKeptWithTheProfile)
{
    SetChapter("ch1");
    // Only "one" belongs to the hall. The other two can be reached by turning pages or by name,
    // but not by the search, so their names in the profile show that those ways are stored as
    // well.
    PutEntries(Row("one", "ch1", "hall") + Row("two", "ch1", "nowhere") + Row("three", "ch1", "nowhere"));
    guide_.room = "hall";
    EXPECT_EQ(OpenWhereThePlayerIs(), "page:one");
    EXPECT_EQ(LastAccess(), "one");
    auto* page = dynamic_cast<guide::GuideUIPage*>(guide_.GetActive().back());
    ASSERT_NE(page, nullptr);
    // Calls the button's handler directly. The next page follows the order of the rows and does
    // not ask whether the entry fits the room.
    page->OnNextClicked(ui::kEventLmbRelease, nullptr);
    EXPECT_EQ(TopScreen(), "page:two");
    EXPECT_EQ(LastAccess(), "two");
    // With names given, the guide opens that screen at that entry and does not search.
    guide_.Notify("guide_page", "three");
    EXPECT_EQ(LastAccess(), "three");

    // The guide is closed before its store goes away. The old store is destroyed before the new
    // one is made, which reads the same folder in its constructor, so the name can only come from
    // the saved file.
    guide_.Close();
    ASSERT_TRUE(store_->Save());
    store_.reset();
    store_ = std::make_unique<Store>(dir_.Path());
    // The stored page belongs to a profile, so one has to be selected again before it can be read.
    store_->SelectProfile(0);
    EXPECT_EQ(LastAccess(), "three");
    guide_.Open();
    // No entry names the garden, so the page that opens can only be the one restored with the
    // profile.
    guide_.room = "garden";
    EXPECT_EQ(OpenWhereThePlayerIs(), "page:three");
}

} // namespace
} // namespace guidetest
