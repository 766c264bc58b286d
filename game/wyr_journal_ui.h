#pragma once
// The game's journal screen: the story tab turns its pages as a book does,
// beside the goals tab, whose steps are written in ink on the paper; the
// play screen's journal button opens it.
#include "hom/journal/hom_journal_goals_tab.h"
#include "hom/journal/hom_journal_ui.h"

namespace gameflow {
class GameState;
}

class WyrJournalUI : public hom::HOMJournalUI {
public:
    static constexpr const char* kOpenButton = "JournalBtn";

    // The play state's journal button opens the screen where the journal
    // stands.
    static void BindOpenButton(gameflow::GameState* play);

    void CreateTabs() override;
};

class WyrJournalGoalsTabUI : public hom::HOMJournalGoalsTabUI {
public:
    static constexpr uint32_t kInk = 0xFF3A2810u;
    static constexpr uint32_t kFadedInk = 0xFF8A7A60u;

    using HOMJournalGoalsTabUI::HOMJournalGoalsTabUI;

    // A step done in faded ink, one to do in ink.
    uint32_t GetCompleteColour() override { return kFadedInk; }
    uint32_t GetIncompleteColour() override { return kInk; }
};
