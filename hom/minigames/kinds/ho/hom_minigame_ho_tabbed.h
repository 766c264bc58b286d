#pragma once
// The tabbed hidden-object scene ("ho_tabbed"): the objects are spread
// over tabs (the pages of a book, the drawers of a cabinet). Item-list rows
// with CustomData "tab[a,b;c]" make the row's item a tab whose children are
// the named room items; rows with "trigger[target]" make the row's item a
// switch to the named tab, or "+n"/"-n" tabs on, wrapping round. Only the
// current tab's objects show and can be found; a hint may point at a
// trigger that leads to the tab still holding open objects. Main thread
// only.
#include <memory>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"

namespace hom {

class HOMMinigameFactory;

// A hint at a trigger that leads to a tab with open objects.
struct HOHintInfoTab : HOHintInfo {
    static constexpr int32_t kKind = 3;
    explicit HOHintInfoTab(HOMItem* trigger)
    {
        kind = kKind;
        item = trigger;
    }
};

class HOMMinigameHOTabbed : public HOMMinigameHO {
public:
    struct HOTAB_ITEMSET {
        std::string name;
        HOMItem* item = nullptr;
    };
    struct Trigger {
        HOMItem* item = nullptr;
        std::string target;
    };

    using HOMMinigameHO::HOMMinigameHO;
    ~HOMMinigameHOTabbed() override;

    bool RestoreState(const MinigameInfo* row) override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    void SetupItems() override;
    // Ready only while its tab is current (every item is during a switch).
    bool IsItemReady(HOMItem* item) override;
    // Tab and trigger rows are taken here and never listed.
    bool SkipRow(const ItemListEntry* row) override;
    void CollectHintTargets(HOHintList& list) override;
    // A trigger hint ranks just after a combination.
    int32_t HintPriority(int32_t kind) override;
    void RunVariantHint(const HOHintInfo& hint) override;

    virtual void SwitchTab(HOTAB_ITEMSET* tab, bool force);
    virtual void TabHint(HOMItem* trigger);
    virtual void ShowTab(HOTAB_ITEMSET* tab, bool active, bool force);
    virtual bool CanSwitchTab(HOTAB_ITEMSET* /*tab*/) { return true; }
    virtual bool TabHasHintTarget(const Trigger& trigger);
    virtual bool TabHasOpenItems(const HOTAB_ITEMSET* tab);
    virtual bool ActivateTrigger(const Trigger& trigger);

    // -1 without a current tab.
    int32_t CurrentTab() const { return currentTab; }

    num::NamedSet<HOTAB_ITEMSET*> tabSets{true, true, false};
    std::vector<HOTAB_ITEMSET*> tabs;
    int32_t currentTab = -1;
    std::vector<std::unique_ptr<Trigger>> triggers;
    bool switching = false;

private:
    void ClearTabs();
    // Listed and still open, as an item or in a group.
    bool IsOpenItem(HOMItem* item);
};

void RegisterHOTabbed(HOMMinigameFactory& factory);

} // namespace hom
