#pragma once
// The journal screen's goals tab: one goal set of the goal manager with its
// goals as steps, and a short history of recent goal sets from which the
// player picks the one to show. The history is a list widget or a scroll
// list of one name; a screen has one of the two.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/journal/hom_journal_ui.h"

namespace ui {
class UIListWidget;
class UIScrollList;
struct UIListItem;
} // namespace ui

namespace hom {

struct GoalSet;

class HOMJournalGoalsTabUI : public HOMJournalTabUI {
public:
    static constexpr int32_t kListWidgetKind = 18;

    using HOMJournalTabUI::HOMJournalTabUI;
    // Takes its callbacks off the history, which the panel keeps.
    ~HOMJournalGoalsTabUI() override;

    // The newest active goal set, else the newest recent one, and the
    // history.
    void Show(const std::string& entryName, int32_t entryIndex) override;
    void BindWidgets() override;
    std::string GetTabName() override { return "goals"; }
    std::string GetButtonName() override { return "show_goals"; }
    std::string GetCloseButtonName() override { return "close_btn2"; }
    std::string GetPageAreaName() override { return "goals_bg"; }
    // The set's title, its steps listed, and the complete mark; nothing
    // for null.
    virtual void FillGoal(GoalSet* goal);
    virtual void RefreshHistory();
    virtual bool RefreshesHistoryOnShow() { return true; }
    virtual bool ShowsCompletedSteps() { return true; }
    virtual uint32_t GetCompleteColour() { return 0xFFFFFFFFu; }
    virtual uint32_t GetIncompleteColour() { return 0xFFFFFFFFu; }
    virtual bool ColoursGoalSteps() { return true; }
    virtual bool ColoursHistoryRows() { return false; }
    virtual bool MarksCompletedSteps() { return true; }
    virtual std::string GetGoalListName() { return "goal_list"; }
    virtual std::string GetHistoryListName() { return "goal_history_list"; }
    virtual std::string GetGoalTitleName() { return "goal_title"; }
    virtual std::string GetGoalImageName() { return "goal_image"; }
    virtual std::string GetCompleteIcon() { return "btn_goal_complete"; }
    virtual std::string GetIncompleteIcon() { return "btn_goal_incomplete"; }
    virtual std::string GetGoalCompleteName() { return "goal_complete"; }
    virtual std::string GetRowIconName() { return "goal_icon"; }
    virtual std::string GetRowNameName() { return "goal_name"; }
    virtual std::string GetRowCompleteMarkName() { return "goal_history_xout"; }
    virtual int32_t GetHistoryLength() { return 5; }
    virtual bool HistoryShowsCompletedOnly() { return false; }
    virtual bool ShowsAll() { return false; }
    virtual void FillHistoryRow(ui::UIWidget* rowWidget, GoalSet* goal);
    virtual void OnHistoryPick(GoalSet* goal) { FillGoal(goal); }
    virtual void OnHistoryItemEvent(ui::UIWidget* /*row*/, GoalSet* /*goal*/) {}

    ui::UIListWidget* GetGoalList() const { return goalList; }
    ui::UIListWidget* GetHistoryList() const { return historyList; }
    ui::UIScrollList* GetHistoryScrollList() const { return historyScroll; }

protected:
    // The manager's goal sets in its order whose state is not 0 and at
    // least `minimum`, the newest `maxCount` of them (-1: all).
    static std::vector<GoalSet*> Collect(int32_t minimum, int32_t maxCount);
    bool IsComplete(const GoalSet* goal) const;

    ui::UIWidget* goalTitle = nullptr;
    ui::UIWidget* goalImage = nullptr;
    ui::UIListWidget* goalList = nullptr;
    ui::UIListWidget* historyList = nullptr;
    ui::UIScrollList* historyScroll = nullptr;
    ui::UIWidget* goalComplete = nullptr;

private:
    static void OnHistoryRow(ui::UIListItem* item, bool selectedNow, ui::UIListWidget* list, void* self);
    static void OnScrollFill(ui::UIScrollList* list, ui::UIWidget* row, void* value, void* self);
    static void OnScrollPick(ui::UIScrollList* list, ui::UIWidget* row, void* value, void* self);
    static void OnScrollEvent(ui::UIScrollList* list, ui::UIWidget* row, void* value, void* self);
};

} // namespace hom
