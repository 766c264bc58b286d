#pragma once
// The journal's goals tab: the framework's, with completed goals listed in
// green and the others in the journal's ink, both dark enough to read on
// its cream pages, and a history of the five most recent goals.
#include <cstdint>

#include "hom/journal/hom_journal_goals_tab.h"

class WyrJournalGoalsTabUI : public hom::HOMJournalGoalsTabUI {
public:
    static constexpr uint32_t kCompletedColour = 0xFF1E6B1Eu; // a dark green
    static constexpr uint32_t kGoalColour = 0xFF3B290Fu;      // the pages' brown ink
    static constexpr int32_t kHistoryCount = 5;

    using HOMJournalGoalsTabUI::HOMJournalGoalsTabUI;

    uint32_t GetCompleteColour() override { return kCompletedColour; }
    uint32_t GetIncompleteColour() override { return kGoalColour; }
    int32_t GetHistoryLength() override { return kHistoryCount; }
};
