/*
 * Shows one goal set with its steps, and a history of goal sets to pick from, both read from the
 * goal manager. BindWidgets finds the widgets and hooks the callbacks; Show then picks a set to
 * display and may refresh the history. The history is either a plain list, filled cell by cell, or
 * a scroll list, which is given only goal set pointers and has its rows filled through a callback.
 * The static callbacks get the tab back from their last argument and pass the goal set on to it.
 */
#include "hom/journal/hom_journal_goals_tab.h"

#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/util/log.h"
#include "hom/checkpoint/hom_goal_manager.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_journal_goal_ui.cpp";

void Assert() { LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---"; }

} // namespace

// From kActive up, the goal manager does the choosing. For a lower minimum the sets are walked
// from the end, so that maxCount keeps the last ones, and each is inserted at the front to
// preserve their order: with A, B, C, D all in play and a maxCount of 2, D and then C are taken
// and the result is C, D. A negative maxCount means no limit, and kNotInPlay sets are left out
// whatever the minimum.
std::vector<GoalSet*> HOMJournalGoalsTabUI::Collect(int32_t minimum, int32_t maxCount)
{
    std::vector<GoalSet*> out;
    const HOMGoalManager* goals = HOMGoalManager::Get();
    if (!goals)
        return out;
    if (minimum >= HOMGoalManager::kActive) {
        goals->GetGoalSets(out, minimum >= HOMGoalManager::kDone, maxCount);
        return out;
    }
    const std::vector<GoalSet*>& sets = goals->Sets();
    for (auto set = sets.rbegin(); set != sets.rend(); ++set) {
        if (maxCount >= 0 && static_cast<int32_t>(out.size()) >= maxCount)
            break;
        const int32_t state = goals->GetState(*set);
        if (state != HOMGoalManager::kNotInPlay && state >= minimum)
            out.insert(out.begin(), *set);
    }
    return out;
}

// The lists hold a raw pointer to this tab, so the callbacks are taken back before it goes. The
// plain list's click is cleared only while it still points here.
HOMJournalGoalsTabUI::~HOMJournalGoalsTabUI()
{
    if (historyList && historyList->onClick.data == this)
        historyList->onClick = {};
    if (historyScroll)
        for (int32_t number : {ui::UIScrollList::kFill, ui::UIScrollList::kSelect, ui::UIScrollList::kDeselect})
            historyScroll->SetItemCallback(number, nullptr, nullptr);
}

bool HOMJournalGoalsTabUI::IsComplete(const GoalSet* goal) const
{
    HOMGoalManager* goals = HOMGoalManager::Get();
    return goals && goals->IsSetDone(goal);
}

void HOMJournalGoalsTabUI::BindWidgets()
{
    HOMJournalTabUI::BindWidgets();
    if (!panel)
        return;
    goalList = static_cast<ui::UIListWidget*>(panel->FindChildOfKind(GetGoalListName(), kListWidgetKind));
    goalTitle = panel->FindChild(GetGoalTitleName());
    goalImage = panel->FindChild(GetGoalImageName());
    goalComplete = panel->FindChild(GetGoalCompleteName());
    const std::string history = GetHistoryListName();
    // One name is looked up as both kinds, and the kind asked for is what makes each static_cast
    // valid. When both are found, RefreshHistory fills only the scroll list.
    historyList = static_cast<ui::UIListWidget*>(panel->FindChildOfKind(history, kListWidgetKind));
    historyScroll = static_cast<ui::UIScrollList*>(panel->FindChildOfKind(history, ui::UIScrollList::kKind));
    if (historyList)
        historyList->onClick = {&OnHistoryRow, this};
    if (historyScroll) {
        historyScroll->SetItemCallback(ui::UIScrollList::kFill, &OnScrollFill, this);
        historyScroll->SetItemCallback(ui::UIScrollList::kSelect, &OnScrollPick, this);
        historyScroll->SetItemCallback(ui::UIScrollList::kDeselect, &OnScrollEvent, this);
    }
}

void HOMJournalGoalsTabUI::OnHistoryRow(ui::UIListItem* item, bool, ui::UIListWidget*, void* self)
{
    if (!item || !self)
        return;
    // The goal set hangs on the row, so a click on a cell goes up to its parentRow; an item
    // without one is taken as the row itself. FillGoal ignores a row without data.
    const ui::UIListItem* row = item->parentRow ? item->parentRow : item;
    static_cast<HOMJournalGoalsTabUI*>(self)->FillGoal(static_cast<GoalSet*>(row->userData));
}

void HOMJournalGoalsTabUI::OnScrollFill(ui::UIScrollList*, ui::UIWidget* row, void* value, void* self)
{
    if (!row || !value || !self)
        return Assert();
    // The value has to be a GoalSet pointer, as the cast cannot check it; RefreshHistory adds
    // nothing else to the scroll list.
    static_cast<HOMJournalGoalsTabUI*>(self)->FillHistoryRow(row, static_cast<GoalSet*>(value));
}

void HOMJournalGoalsTabUI::OnScrollPick(ui::UIScrollList*, ui::UIWidget* row, void* value, void* self)
{
    if (!row || !value || !self)
        return Assert();
    static_cast<HOMJournalGoalsTabUI*>(self)->OnHistoryPick(static_cast<GoalSet*>(value));
}

void HOMJournalGoalsTabUI::OnScrollEvent(ui::UIScrollList*, ui::UIWidget* row, void* value, void* self)
{
    if (!row || !value || !self)
        return Assert();
    static_cast<HOMJournalGoalsTabUI*>(self)->OnHistoryItemEvent(row, static_cast<GoalSet*>(value));
}

void HOMJournalGoalsTabUI::Show(const std::string& entryName, int32_t entryIndex)
{
    HOMJournalTabUI::Show(entryName, entryIndex);
    HOMGoalManager* goals = HOMGoalManager::Get();
    if (goals) {
        const std::vector<GoalSet*> active = goals->ActiveSets();
        if (!active.empty()) {
            // Walked from the end, so the last set in state kActive is shown. If there are active
            // sets but none in that state, the goal already on display stays; the history is
            // consulted only when there are no active sets at all.
            for (auto set = active.rbegin(); set != active.rend(); ++set)
                if (goals->GetState(*set) == HOMGoalManager::kActive) {
                    FillGoal(*set);
                    break;
                }
        } else {
            const std::vector<GoalSet*> recent = Collect(HOMGoalManager::kActive, GetHistoryLength());
            if (!recent.empty())
                FillGoal(recent.back());
        }
    }
    if (RefreshesHistoryOnShow())
        RefreshHistory();
}

void HOMJournalGoalsTabUI::FillGoal(GoalSet* goal)
{
    HOMGoalManager* goals = HOMGoalManager::Get();
    if (!goal || !goals)
        return;
    if (goalTitle)
        goalTitle->SetText(goal->Name);
    const int32_t goalState = goals->GetState(goal);
    if (goalList) {
        goalList->Clear();
        for (size_t i = 0; i < goal->goals.size(); ++i) {
            GoalInfo* step = goal->goals[i];
            const int32_t state = goals->GetState(step);
            const bool done = state == HOMGoalManager::kDone;
            // A finished set lists all its steps. In an unfinished one, active steps are listed,
            // done steps only with ShowsCompletedSteps, and the rest only with ShowsAll.
            const bool listed = ShowsAll() || state == HOMGoalManager::kActive ||
                                goalState == HOMGoalManager::kDone || (done && ShowsCompletedSteps());
            if (listed) {
                // A step named "find_key" gives "find_key_longdesc", or
                // "find_key_longdesc_complete" when it is done and completed steps are marked.
                const std::string text = step->Name + "_longdesc" + (done && MarksCompletedSteps() ? "_complete" : "");
                const int32_t row = goalList->AddItem(text, -1);
                if (row >= 0) {
                    goalList->SetItemData(step, row, 0);
                    if (ColoursGoalSteps())
                        goalList->SetItemColor(done ? GetCompleteColour() : GetIncompleteColour(), row, 0);
                }
            }
            // The picture comes from the first step even when that step is not listed; if it has
            // no image, the previous picture stays.
            if (i == 0 && !step->Image.empty() && goalImage)
                goalImage->SetImage(0, step->Image);
        }
    }
    if (goalComplete)
        goalComplete->SetVisible(IsComplete(goal));
}

void HOMJournalGoalsTabUI::RefreshHistory()
{
    if (historyScroll) {
        historyScroll->Clear();
        int32_t minimum = HistoryShowsCompletedOnly() ? HOMGoalManager::kDone : HOMGoalManager::kActive;
        int32_t maxCount = GetHistoryLength();
        // ShowsAll overrides both the completed-only choice and the history length, with -1
        // lifting the limit in Collect.
        if (ShowsAll()) {
            minimum = HOMGoalManager::kNotStarted;
            maxCount = -1;
        }
        const std::vector<GoalSet*> collected = Collect(minimum, maxCount);
        // Added in reverse, so the last collected set is the top row, which ScrollTo then brings
        // into view: A, B, C become C, B, A. The plain list below keeps the collected order.
        for (auto goal = collected.rbegin(); goal != collected.rend(); ++goal)
            historyScroll->AddItem(static_cast<void*>(*goal), -1, nullptr);
        if (!collected.empty())
            historyScroll->ScrollTo(0, true);
        return;
    }
    if (!historyList)
        return;
    historyList->Clear();
    // Column 0 takes the icon and the goal set, column 1 the name. Counting first keeps repeated
    // refreshes from adding more columns.
    while (historyList->GetColumnCount() < 2)
        historyList->AddColumn("");
    const std::vector<GoalSet*> collected = Collect(HOMGoalManager::kActive, GetHistoryLength());
    for (GoalSet* goal : collected) {
        const bool complete = IsComplete(goal);
        const int32_t row = historyList->AddItem("", -1);
        if (row < 0)
            continue;
        historyList->SetItemImage(complete ? GetCompleteIcon() : GetIncompleteIcon(), math::Vec2(0.0f, 0.0f), row, 0);
        historyList->SetItemText(goal->Name, row, 1);
        historyList->SetItemData(goal, row, 0);
        if (ColoursHistoryRows())
            historyList->SetItemColor(complete ? GetCompleteColour() : GetIncompleteColour(), row, 0);
    }
    // An empty history has no row 0 to select.
    if (!collected.empty())
        historyList->SetSelected(0, 0, true);
}

void HOMJournalGoalsTabUI::FillHistoryRow(ui::UIWidget* rowWidget, GoalSet* goal)
{
    if (!rowWidget)
        return;
    // Icon, name and mark are written for either outcome, so a row widget filled before keeps
    // nothing of its earlier goal. A null goal gives an empty name and counts as incomplete.
    const bool complete = goal && IsComplete(goal);
    const std::string icon = complete ? GetCompleteIcon() : GetIncompleteIcon();
    if (ui::UIWidget* iconWidget = rowWidget->FindChild(GetRowIconName()))
        for (int32_t state = 0; state < 3; ++state)
            iconWidget->SetImage(state, icon);
    if (ui::UIWidget* name = rowWidget->FindChild(GetRowNameName())) {
        name->SetText(goal ? goal->Name : std::string());
        if (ColoursHistoryRows())
            name->SetTextColorARGB(complete ? GetCompleteColour() : GetIncompleteColour());
    }
    if (ui::UIWidget* mark = rowWidget->FindChild(GetRowCompleteMarkName()))
        mark->SetVisible(complete);
}

} // namespace hom
