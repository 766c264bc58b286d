#pragma once
// The story links as the program answers them: the dialog actions' side;
// the stories': START_STORY pushes a story overlay for the room; and the
// journal's: ADD_JOURNAL and SHOW_JOURNAL add entries to the current
// journal and open its screen; the tutorial hint actions point the current
// tutorial's highlight at the item or widget hinted; a new entry's page
// flies as its room says. Cutscenes keep the base answer until their
// subsystem adds its own here.
#include "hom/dialogs/hom_dialog_links.h"

namespace hom {

class HOMStoryActionLinks : public HOMDialogActionLinks {
public:
    static HOMStoryActionLinks& Get();

    bool IsStoryShowing() override;
    // The overlay is set up with the story, the room's action list to run
    // after it and its animations; fadeOut starts the story at once,
    // without waiting for the backdrop to be ready.
    void OpenStory(HOMRoom* room, const std::string& name, const std::string& second, const std::string& third,
                   const std::string& backdrop, bool fadeOut) override;

    bool JournalEnabled() override;
    // The entries become current; true when one was revealed.
    bool AddJournalEntry(const std::string& page, const std::string& entry) override;
    bool PageHasNewEntry(const std::string& page) override;
    // The journal screen opens where the journal stands.
    void OpenJournal() override;
    // The room flies the entry's page from the item.
    void PlayJournalEffect(HOMRoom* room, const std::string& itemName, const std::string& text,
                           HOMItem* item) override;
    void TellTutorialItem(HOMItem* item) override;
    void TellTutorialWidget(ui::UIWidget* widget) override;
};

} // namespace hom
