#pragma once
// The game's journal screen: the story tab turns its pages as a book does,
// beside the goals tab; the play screen's journal button opens it.
#include "hom/journal/hom_journal_ui.h"

namespace gameflow {
class GameState;
}

class WyrJournalUI : public hom::HOMJournalUI {
public:
    static constexpr const char* kOpenButton = "journal_btn";

    // The play state's journal button opens the screen where the journal
    // stands.
    static void BindOpenButton(gameflow::GameState* play);

    void CreateTabs() override;
};
