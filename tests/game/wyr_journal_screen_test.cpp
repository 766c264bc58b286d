// The journal screen in the real program: standing in the hall with the
// two pages of the diary that the story a new game opens with writes, the
// player opens the journal with the play
// screen's button, sees the first page on the book's paper, turns to the
// second with the right arrow (the page turns over a few frames, and the
// arrow is then off and hidden: there is no third page; the left arrow,
// hidden on the first page, shows), turns back with the left arrow, there
// and back again with the second pair of arrows on the pages' edges, looks
// at the newest goal on the goals tab and closes the book with that tab's
// cross; opened again, the book is back at its story tab and closes with
// its own cross. The entries written and each close have the journal
// button look again once the bottom bar is still: its badge lights up for
// the new pages and goes dark once the book has shown them. Nothing on the
// way logs an error or a warning.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/lists/ui_list.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "hom/journal/hom_journal.h"
#include "hom/journal/hom_journal_flip_tab.h"
#include "hom/journal/hom_journal_page.h"
#include "hom/journal/hom_journal_ui.h"
#include "game/hud/wyr_game_ui.h"
#include "game/journal/wyr_journal_ui.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

class WyrJournalScreenTest : public GameRunTest {};

// The play screen holds a request to look at the journal button again.
bool RefreshPending()
{
    const WyrGameUI* hud = WyrGameUI::Get();
    return hud && hud->IsJournalRefreshPending();
}

// The picture the journal button's badge shows.
std::string Badge()
{
    const ui::UIWidget* image = Widget("JournalBtn_image");
    return image ? image->stateSprites[ui::UIWidget::kSpriteOff].name : std::string();
}

// The story tab, the screen's first.
hom::HOMJournalStoryTabFlipUI* StoryTab()
{
    hom::HOMJournalUI* screen = hom::HOMJournalUI::Existing();
    return screen && !screen->GetTabs().empty()
               ? dynamic_cast<hom::HOMJournalStoryTabFlipUI*>(screen->GetTabs().front())
               : nullptr;
}

// The journal panel's widget of that name; other screens use some of the
// names too.
// The book shows, settled, at the page of that number, no turn running.
bool AtPage(const char* number)
{
    hom::HOMJournalStoryTabFlipUI* tab = StoryTab();
    return Book("flip_bg") && Book("flip_bg")->IsVisibleInTree() && Settled() && tab && !tab->IsBusy() &&
           Book("page_number")->GetText() == number;
}

// The player who notes, in the first frame the diary holds pages, whether
// the play screen was asked to look at the journal button again.
class DiaryWatcher : public Player {
public:
    void Tick() override
    {
        Player::Tick();
        const hom::HOMJournal* journal = hom::HOMJournal::GetCurrent();
        const hom::HOMJournalPage* page = journal ? journal->FindPage("diary", nullptr) : nullptr;
        if (!written && page && page->GetEntryCount() > 0) {
            written = true;
            refreshAsked = RefreshPending();
        }
    }
    bool written = false;
    bool refreshAsked = false;
};

TEST_F(WyrJournalScreenTest, ThePlayerOpensTheJournalTurnsItsPagesAndClosesIt)
{
    DiaryWatcher player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    bool refreshAsked = false;
    player.Add("standing in the hall, two pages of the diary written", [&player, &refreshAsked] {
        const hom::HOMJournal* journal = hom::HOMJournal::GetCurrent();
        const hom::HOMJournalPage* page = journal ? journal->FindPage("diary", nullptr) : nullptr;
        refreshAsked = player.refreshAsked;
        return RoomName() == "hall" && Settled() && page && page->GetEntryCount() == 2;
    });
    std::string badgeWithNews;
    player.Add("the journal button refreshed once the bottom bar is still", [&badgeWithNews] {
        badgeWithNews = Badge();
        return !RefreshPending();
    });
    player.Add("the journal button clicked", [&player] {
        if (!Shown(WyrJournalUI::kOpenButton))
            return false;
        player.Click(Widget(WyrJournalUI::kOpenButton));
        return true;
    });
    player.Add("the book open at the first page", [] { return AtPage("1"); });
    Shot first;
    std::string firstTitle;
    bool leftOff = false, leftHidden = false, rightShownFirst = false;
    player.AddShotUntil("a picture of the first page", first, [&](const Shot&) {
        firstTitle = Book("text_title")->GetText();
        leftOff = !Book("left_arrow")->IsActive();
        leftHidden = !Book("left_arrow")->IsVisible();
        rightShownFirst = Book("right_arrow")->IsVisible();
        return true;
    });
    player.Add("the right arrow clicked", [&player] {
        player.Click(Book("right_arrow"));
        return true;
    });
    int turnFrames = 0;
    player.Add("the page turns over to the second", [&] {
        hom::HOMJournalStoryTabFlipUI* tab = StoryTab();
        if (tab && tab->IsBusy())
            ++turnFrames;
        return AtPage("2");
    });
    Shot second;
    std::string secondBody;
    bool rightOff = false, rightHidden = false, leftShownLast = false;
    player.AddShotUntil("a picture of the second page", second, [&](const Shot&) {
        secondBody = Book("sketch_body")->GetText();
        rightOff = !Book("right_arrow")->IsActive();
        rightHidden = !Book("right_arrow")->IsVisible();
        leftShownLast = Book("left_arrow")->IsVisible();
        return true;
    });
    player.Add("the left arrow clicked", [&player] {
        player.Click(Book("left_arrow"));
        return true;
    });
    player.Add("back at the first page", [] { return AtPage("1"); });
    // The second pair of arrows, on the pages' edges, turns the pages too.
    player.Add("the edge's right arrow clicked", [&player] {
        player.Click(Book("right_arrow1"));
        return true;
    });
    player.Add("on the second page again", [] { return AtPage("2"); });
    player.Add("the edge's left arrow clicked", [&player] {
        player.Click(Book("left_arrow1"));
        return true;
    });
    player.Add("on the first page again", [] { return AtPage("1"); });
    player.Add("the goals tab's button clicked", [&player] {
        player.Click(Book("show_goals"));
        return true;
    });
    Shot goals;
    std::string goalTitle, goalTitleShown;
    std::vector<std::string> goalRows;
    player.Add("the goals tab shows", [&] {
        return Book("goals_bg")->IsVisibleInTree() && !Book("flip_bg")->IsVisibleInTree() && Settled();
    });
    player.AddShotUntil("a picture of the goals tab", goals, [&](const Shot&) {
        goalTitle = Book("goal_title")->GetText();
        goalTitleShown = Book("goal_title")->GetDisplayText();
        auto* list = dynamic_cast<ui::UIListWidget*>(Book("goal_list"));
        for (int32_t row = 0; list && row < list->GetDataRowCount(); ++row)
            goalRows.push_back(util::WideToUtf8(list->GetItem(row, 0)->text));
        return true;
    });
    player.Add("the goals tab's cross clicked", [&player] {
        player.Click(Book("close_btn2"));
        return true;
    });
    player.Add("the book closed again", [] { return !hom::HOMJournalUI::Existing()->IsPanelVisible() && Settled(); });
    player.Add("the journal button clicked again", [&player] {
        player.Click(Widget(WyrJournalUI::kOpenButton));
        return true;
    });
    player.Add("the book opens at its story tab", [] { return AtPage("1"); });
    player.Add("the book's cross clicked", [&player] {
        player.Click(Book("close_btn"));
        return true;
    });
    player.Add("the book closed, the room in play again", [] {
        hom::HOMJournalUI* screen = hom::HOMJournalUI::Existing();
        return screen && !screen->IsPanelVisible() && Settled() && RoomName() == "hall";
    });
    player.Add("the journal button clicked a third time", [&player] {
        player.Click(Widget(WyrJournalUI::kOpenButton));
        return true;
    });
    player.Add("the book open", [] { return AtPage("1"); });
    bool closeAsked = false;
    player.Add("the book closed as its cross closes it", [&closeAsked] {
        hom::HOMJournalUI::Existing()->Close();
        closeAsked = RefreshPending();
        return true;
    });
    std::string badgeAfterReading;
    player.Add("the journal button refreshed after the close", [&badgeAfterReading] {
        hom::HOMJournalUI* screen = hom::HOMJournalUI::Existing();
        badgeAfterReading = Badge();
        return !RefreshPending() && !screen->IsPanelVisible() && Settled();
    });
    player.AddQuit();
    const std::string problems =
        TextsAt(PlayLogged(player), {util::MSG_BADDATA, util::MSG_FATAL, util::MSG_ERROR, util::MSG_WARNING});
    ASSERT_FALSE(player.failed);
    EXPECT_EQ(problems, "");
    EXPECT_EQ(hom::HOMJournalUI::Existing(), nullptr) << "the screen goes with this start's panels";
    EXPECT_TRUE(refreshAsked) << "each entry written asks for a refresh";
    EXPECT_TRUE(closeAsked) << "the close asks for a refresh";
    EXPECT_EQ(badgeWithNews, "ui/ui_journal_on.png") << "new pages light the badge";
    EXPECT_EQ(badgeAfterReading, "ui/ui_journal_off.png") << "read, they no longer do";
    EXPECT_EQ(firstTitle, "DIARY_TITLE");
    EXPECT_TRUE(leftOff) << "no page before the first";
    EXPECT_TRUE(leftHidden) << "the left arrow hides on the first page";
    EXPECT_TRUE(rightShownFirst);
    EXPECT_TRUE(rightHidden) << "the right arrow hides on the last page";
    EXPECT_TRUE(leftShownLast);
    EXPECT_GT(turnFrames, 3) << "the turn plays over frames";
    EXPECT_EQ(secondBody, "DIARY_PAGE2");
    EXPECT_TRUE(rightOff) << "no third page";
    EXPECT_EQ(goalTitle, "study") << "the newest active goal";
    EXPECT_EQ(goalTitleShown, "The Study") << "its title in words, not its id";
    EXPECT_EQ(goalRows, std::vector<std::string>{"find_key_longdesc"}) << "its active step; the chest waits for the key";

    // The book's paper (light, warm) where the right page is blank, below
    // the caption; the pictures differ where the text changed.
    ASSERT_FALSE(first.pixels.empty());
    ASSERT_FALSE(second.pixels.empty());
    for (const Shot* shot : {&first, &second}) {
        const std::vector<double> paper = shot->Mean(0.56f, 0.7f, 0.2f, 0.04f);
        ASSERT_GE(paper.size(), 3u);
        for (int c = 0; c < 3; ++c)
            EXPECT_GT(paper[c], 170.0) << "channel " << c;
    }
    EXPECT_GT(Changed(first, second, 0.14f, 0.16f, 0.72f, 0.6f), 100) << "the second page's picture and text";
    EXPECT_GT(Changed(first, goals, 0.14f, 0.16f, 0.72f, 0.6f), 100) << "the goals over the same paper";
}

} // namespace
