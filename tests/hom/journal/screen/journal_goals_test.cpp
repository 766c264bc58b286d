// The goals tab over the goal manager, its goals' states set by keywords:
// nothing to show leaves the tab as it was; a done goal set lists all its
// goals, an active one its active goals and its done ones marked done; the
// history shows the newest five, newest first in a scroll list and oldest
// first, the first row selected, in a list widget; picking a history row
// shows its goal set.
#include <string>
#include <vector>

#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/utf.h"
#include "hom/checkpoint/hom_goal_manager.h"
#include "hom/journal/hom_journal_goals_tab.h"
#include "hom/tables/story/story_data.h"
#include "tests/hom/journal/screen/screen_kit.h"

namespace jscreen {
namespace {

// Loaded once and kept, as a screen keeps its panel.
ui::UIWidget* Panel(const std::string& name)
{
    ui::UIManager& manager = ui::UIManager::Get();
    ui::UIWidget* panel = manager.FindPanel(name);
    return panel ? panel : manager.LoadPanel("ui/" + name + ".ui");
}

class JournalGoalsTest : public ScreenTest {
protected:
    // The goals whose "_on" and "_off" keywords are set, then the goal
    // states from scratch.
    void Set(const std::vector<std::string>& started, const std::vector<std::string>& done)
    {
        for (const std::string& goal : started)
            store_->SetKeywords(goal + "_on", false, nullptr, false);
        for (const std::string& goal : done)
            store_->SetKeywords(goal + "_off", false, nullptr, false);
        hom::HOMGoalManager::Get()->Reset();
    }
    std::unique_ptr<hom::HOMJournalGoalsTabUI> Tab(const std::string& panel)
    {
        auto tab = std::make_unique<hom::HOMJournalGoalsTabUI>(Panel(panel));
        tab->BindWidgets();
        return tab;
    }
    static std::vector<std::string> Rows(ui::UIListWidget* list, int32_t column)
    {
        std::vector<std::string> rows;
        for (int32_t row = 0; row < list->GetDataRowCount(); ++row)
            if (const ui::UIListItem* item = list->GetItem(row, column))
                rows.push_back(util::WideToUtf8(item->text));
        return rows;
    }
    static hom::GoalSet* Goal(const char* name) { return hom::GoalData::Get().Find(name); }
};

TEST_F(JournalGoalsTest, WithNothingActiveOrDoneTheTabStaysAsItWas)
{
    Set({}, {});
    auto tab = Tab("goals_list_screen");
    ASSERT_NE(tab->GetGoalList(), nullptr);
    tab->GetGoalList()->Clear();
    tab->GetGoalList()->AddItem("earlier", -1);
    Panel("goals_list_screen")->FindChild("goal_title")->SetText("earlier");
    tab->Show("", -1);
    EXPECT_EQ(Panel("goals_list_screen")->FindChild("goal_title")->GetText(), "earlier");
    EXPECT_EQ(Rows(tab->GetGoalList(), 0), std::vector<std::string>{"earlier"});
    EXPECT_EQ(tab->GetHistoryList()->GetDataRowCount(), 0);
}

TEST_F(JournalGoalsTest, ADoneSetListsAllItsGoalsAndAnActiveOneItsActiveAndDoneGoals)
{
    Set({"d1", "d2", "m1", "m2"}, {"d1", "d2", "m1"});
    ASSERT_EQ(hom::HOMGoalManager::Get()->GetState(Goal("done_set")), hom::HOMGoalManager::kDone);
    ASSERT_EQ(hom::HOMGoalManager::Get()->GetState(Goal("mixed")), hom::HOMGoalManager::kActive);
    auto tab = Tab("goals_list_screen");
    ui::UIWidget* panel = Panel("goals_list_screen");

    tab->Show("", -1);
    EXPECT_EQ(panel->FindChild("goal_title")->GetText(), "mixed") << "the active set";
    EXPECT_EQ(Rows(tab->GetGoalList(), 0), (std::vector<std::string>{"m1_longdesc_complete", "m2_longdesc"}))
        << "m3 has not started";
    EXPECT_FALSE(panel->FindChild("goal_complete")->IsVisible());

    tab->FillGoal(Goal("done_set"));
    EXPECT_EQ(panel->FindChild("goal_title")->GetText(), "done_set");
    EXPECT_EQ(Rows(tab->GetGoalList(), 0),
              (std::vector<std::string>{"d1_longdesc_complete", "d2_longdesc_complete", "d3_longdesc"}))
        << "every goal of a done set, the one never in play too";
    EXPECT_TRUE(panel->FindChild("goal_complete")->IsVisible());
}

TEST_F(JournalGoalsTest, TheHistoryShowsTheNewestFiveAndAPickedRowShowsItsSet)
{
    Set({"d1", "d2", "m1", "m2", "h1", "h2", "h3", "h4", "h5"}, {"d1", "d2"});
    const std::vector<hom::GoalSet*> newestFive = {Goal("h1"), Goal("h2"), Goal("h3"), Goal("h4"), Goal("h5")};

    auto scroll = Tab("goals_scroll_screen");
    ASSERT_NE(scroll->GetHistoryScrollList(), nullptr);
    EXPECT_EQ(scroll->GetHistoryList(), nullptr);
    scroll->Show("", -1);
    std::vector<hom::GoalSet*> shown;
    for (int32_t i = 0; i < scroll->GetHistoryScrollList()->ItemCount(); ++i)
        shown.push_back(static_cast<hom::GoalSet*>(scroll->GetHistoryScrollList()->GetItemData(i)));
    EXPECT_EQ(shown, std::vector<hom::GoalSet*>(newestFive.rbegin(), newestFive.rend())) << "newest first";

    auto list = Tab("goals_list_screen");
    ASSERT_NE(list->GetHistoryList(), nullptr);
    list->Show("", -1);
    EXPECT_EQ(Rows(list->GetHistoryList(), 1), (std::vector<std::string>{"h1", "h2", "h3", "h4", "h5"}))
        << "oldest first";
    auto* first = static_cast<ui::UIListRow*>(list->GetHistoryList()->GetItem(0, 0));
    EXPECT_GE(first->selectedColumn, 0) << "the first row selected";
    EXPECT_EQ(first->imageName, "btn_goal_incomplete");

    // A click on the third row's name shows its set.
    ui::UIListWidget* history = list->GetHistoryList();
    ASSERT_NE(history->onClick.function, nullptr);
    history->onClick.function(history->GetItem(2, 1), true, history, history->onClick.data);
    EXPECT_EQ(Panel("goals_list_screen")->FindChild("goal_title")->GetText(), "h3");
}

TEST_F(JournalGoalsTest, AHistoryRowShowsItsNameAndDoneMark)
{
    Set({"d1", "d2", "h1"}, {"d1", "d2"});
    auto tab = Tab("goals_scroll_screen");
    ui::UIWidget* row = Panel("goals_scroll_screen")->FindChild("goal_row");
    struct Case {
        const char* goal;
        bool mark;
    };
    for (const Case& c : {Case{"done_set", true}, Case{"h1", false}}) {
        SCOPED_TRACE(c.goal);
        tab->FillHistoryRow(row, Goal(c.goal));
        EXPECT_EQ(row->FindChild("goal_name")->GetText(), c.goal);
        EXPECT_EQ(row->FindChild("goal_history_xout")->IsVisible(), c.mark);
    }
}

} // namespace
} // namespace jscreen
