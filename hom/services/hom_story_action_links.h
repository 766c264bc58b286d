#pragma once
// The story links as the program answers them: the dialog actions' side,
// and the journal's: ADD_JOURNAL and SHOW_JOURNAL add entries to the
// current journal and open its screen; the tutorial hint actions point the
// current tutorial's highlight at the item or widget hinted. Stories, the
// room's journal effect and cutscenes keep the base answers until their
// subsystems add theirs here.
#include "hom/dialogs/hom_dialog_links.h"

namespace hom {

class HOMStoryActionLinks : public HOMDialogActionLinks {
public:
    static HOMStoryActionLinks& Get();

    bool JournalEnabled() override;
    // The entries become current; true when one was revealed.
    bool AddJournalEntry(const std::string& page, const std::string& entry) override;
    bool PageHasNewEntry(const std::string& page) override;
    // The journal screen opens where the journal stands.
    void OpenJournal() override;
    void TellTutorialItem(HOMItem* item) override;
    void TellTutorialWidget(ui::UIWidget* widget) override;
};

} // namespace hom
