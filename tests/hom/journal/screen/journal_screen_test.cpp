// The journal screen with its story tab, as a player drives it: the blank
// page of an empty journal, the arrows and the page number as the entries
// run out and new ones arrive, every entry seen once the screen opens, the
// background click that closes it (not while the panel moves), a switch to
// the goals tab that waits for a running page turn, the developer's
// "Add all entries", and a popup hidden by the engine closing the screen.
#include <vector>

#include "engine/dd/debug_menu.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "hom/journal/hom_journal_flip_tab.h"
#include "hom/journal/hom_journal_goals_tab.h"
#include "hom/journal/hom_journal_page.h"
#include "tests/hom/journal/screen/screen_kit.h"

namespace jscreen {
namespace {

std::vector<int32_t> States(const hom::HOMJournalPage* page)
{
    std::vector<int32_t> states;
    for (int32_t i = 0; page && i < page->GetEntryCount(); ++i)
        states.push_back(page->GetState(i));
    return states;
}

class JournalScreenTest : public ScreenTest {
protected:
    JournalScreenTest() { policy_.flipTab = false; }
    bool Active(const std::string& name) { return Widget(name) && Widget(name)->IsActive(); }
};

TEST_F(JournalScreenTest, AnEmptyJournalShowsTheBlankPageWithoutNumberOrArrows)
{
    Widget("page_number")->SetText("stale");
    Widget("title")->SetText("stale");
    OpenScreen();
    EXPECT_EQ(Text("title"), "") << "the blank page's empty entry";
    EXPECT_EQ(Text("page_number"), "");
    EXPECT_FALSE(Active("left_arrow"));
    EXPECT_FALSE(Active("right_arrow"));
    ASSERT_EQ(Screen().GetTabs().size(), 1u) << "no goals tab unless the policy asks";
    EXPECT_EQ(Screen().GetCurrentTab(), Screen().GetTabs()[0]);
    EXPECT_FALSE(Widget("show_journal")->IsVisible()) << "the current tab's own button hides";
}

TEST_F(JournalScreenTest, TheArrowsFollowTheRevealedEntriesAndAnEntryAddedWhileOpen)
{
    Journal().AddEntry("six", "1-2", true);
    OpenScreen();
    EXPECT_EQ(Text("title"), "SIX_1");
    EXPECT_EQ(Text("page_number"), "1");
    EXPECT_FALSE(Active("left_arrow"));
    EXPECT_TRUE(Active("right_arrow"));

    Click("right_arrow");
    EXPECT_EQ(Text("title"), "SIX_2");
    EXPECT_EQ(Text("page_number"), "2");
    EXPECT_TRUE(Active("left_arrow"));
    EXPECT_FALSE(Active("right_arrow")) << "the last revealed entry";

    // A new entry shows at once on the open screen, but the arrows wait
    // for the next refresh.
    Journal().AddEntry("three", "", false);
    EXPECT_EQ(Text("title"), "THREE_1") << "the open screen shows the added page";
    EXPECT_FALSE(Active("right_arrow"));
    auto* story = dynamic_cast<hom::HOMJournalStoryTabUI*>(Screen().GetCurrentTab());
    ASSERT_NE(story, nullptr);
    story->RefreshPage();
    EXPECT_TRUE(Active("right_arrow"));
    Click("right_arrow");
    EXPECT_EQ(Text("page_number"), "3") << "from the second entry of six to the first of three";
}

TEST_F(JournalScreenTest, OpeningMarksEveryEntrySeenBeforeThePageShows)
{
    Journal().AddEntry("six", "1-3", true);
    Journal().AddEntry("one", "", false);
    ASSERT_TRUE(Journal().HasNewEntries(false));
    OpenScreen();
    EXPECT_FALSE(Journal().HasNewEntries(false));
    EXPECT_EQ(States(Journal().FindPage("six", nullptr)), (std::vector<int32_t>{2, 2, 2, 0, 0, 0}));
    EXPECT_EQ(States(Journal().FindPage("one", nullptr)), (std::vector<int32_t>{2}));
}

TEST_F(JournalScreenTest, ABackgroundClickClosesTheScreenOnlyWhileThePanelIsStill)
{
    OpenScreen();
    ui::UIWidget* panel = Screen().GetPanel();
    ui::UIWidget::StartSetImage(panel, 0.5f, "");
    ASSERT_TRUE(panel->HasMovers());
    panel->FireEvent(ui::kEventLmbRelease);
    Frame();
    EXPECT_TRUE(Shown()) << "ignored while a mover runs";

    // The panel's movers run out as the interface ticks it.
    for (int i = 0; i < 100 && panel->HasMovers(); ++i)
        panel->Tick(kFrame);
    ASSERT_FALSE(panel->HasMovers());
    panel->FireEvent(ui::kEventLmbRelease);
    EXPECT_TRUE(FramesUntil([&] { return !Shown(); }, 30));
}

TEST_F(JournalScreenTest, ATabSwitchWaitsForTheRunningPageTurn)
{
    policy_.flipTab = true;
    policy_.goalsTab = true;
    Journal().AddEntry("six", "", true);
    OpenScreen();
    ASSERT_EQ(Screen().GetTabs().size(), 2u);
    hom::HOMJournalTabUI* story = Screen().GetTabs()[0];
    hom::HOMJournalTabUI* goals = Screen().GetTabs()[1];

    Click("right_arrow");
    ASSERT_TRUE(story->IsBusy()) << "the turn runs";
    Click("show_goals");
    EXPECT_EQ(Screen().GetPendingTab(), goals);
    Frame();
    EXPECT_EQ(Screen().GetCurrentTab(), story) << "the switch waits for the turn";
    ASSERT_TRUE(FramesUntil([&] { return Screen().GetCurrentTab() == goals; }));
    EXPECT_FALSE(story->IsBusy());
    EXPECT_EQ(Screen().GetPendingTab(), nullptr);
    EXPECT_TRUE(Widget("goals_bg")->IsVisible());
    EXPECT_FALSE(Widget("flip_bg")->IsVisible());
    EXPECT_TRUE(Widget("show_journal")->IsVisible());

    // Without a turn the switch back comes at the next frame, and the goals
    // tab's close button closes the screen.
    Click("show_journal");
    Frame();
    EXPECT_EQ(Screen().GetCurrentTab(), story);
    Click("show_goals");
    Frame();
    Click("close_btn2");
    EXPECT_TRUE(FramesUntil([&] { return !Shown(); }, 30));
}

TEST_F(JournalScreenTest, TheDeveloperItemAddsEveryEntryOnlyInADevelopmentRun)
{
    dd::DebugMenu& menu = dd::DebugMenu::Instance();
    OpenScreen();
    EXPECT_EQ(menu.FindItem(hom::HOMJournalUI::kAddAllItem, hom::HOMJournalUI::kDebugGroup), nullptr);
    Screen().Close();
    ASSERT_TRUE(FramesUntil([&] { return !Shown(); }, 30));

    policy_.developer = true;
    OpenScreen();
    dd::DebugMenuItem* item = menu.FindItem(hom::HOMJournalUI::kAddAllItem, hom::HOMJournalUI::kDebugGroup);
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->callback, nullptr);
    item->callback(item->argument1, item->argument2);
    EXPECT_EQ(Journal().GetPages().size(), 3u);
    EXPECT_FALSE(Journal().HasNewEntries(false)) << "the screen opened again over them";
    Screen().Close();
    EXPECT_EQ(menu.FindItem(hom::HOMJournalUI::kAddAllItem, hom::HOMJournalUI::kDebugGroup), nullptr);
}

TEST_F(JournalScreenTest, APopupTheEngineHidesClosesTheScreenAsItsCloseButtonDoes)
{
    // The Escape key hides an engine popup without asking its owner.
    policy_.developer = true;
    OpenScreen();
    dd::DebugMenu& menu = dd::DebugMenu::Instance();
    ASSERT_NE(menu.FindItem(hom::HOMJournalUI::kAddAllItem, hom::HOMJournalUI::kDebugGroup), nullptr);
    gameflow::UIPopupManager::Get().HidePopup(Screen().GetLayoutName(), gameflow::FlowCallback(), true);
    ASSERT_TRUE(FramesUntil([&] { return !Shown(); }, 30));
    EXPECT_EQ(menu.FindItem(hom::HOMJournalUI::kAddAllItem, hom::HOMJournalUI::kDebugGroup), nullptr)
        << "the screen's own closing ran";
}

} // namespace
} // namespace jscreen
