/*
 * Runs a hidden-object scene whose objects are spread over tabs, one of them current at a time.
 * SkipRow turns item-list rows into tabs and triggers, after which SetupItems or RestoreState
 * brings up the first tab by force. From then on a click on a trigger goes from OnItemClick
 * through ActivateTrigger to SwitchTab, which has ShowTab show or hide each tab and then sets
 * currentTab. IsItemReady reads currentTab to hold back the objects of the other tabs, and the
 * hint methods read it to find triggers that lead to open objects elsewhere.
 */
#include "hom/minigames/kinds/ho/hom_minigame_ho_tabbed.h"

#include <cstdlib>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_ho_tabbed";

void SetShown(HOMItem* item, bool shown)
{
    item->TempInvisible = !shown;
    item->RefreshVisibility(false);
}

} // namespace

void RegisterHOTabbed(HOMMinigameFactory& factory)
{
    factory.Register("ho_tabbed", &MakeMinigame<HOMMinigameHOTabbed>, false);
}

HOMMinigameHOTabbed::~HOMMinigameHOTabbed() = default;

void HOMMinigameHOTabbed::ClearTabs()
{
    // tabs and tabSets hold the same pointers, so they are emptied together. currentTab is an
    // index into tabs and has to go back to -1 with them.
    tabs.clear();
    tabSets.Clear();
    triggers.clear();
    currentTab = -1;
}

// True means the row was taken and is not an object to find. That also holds for a tab or trigger
// row with bad data, which is logged and dropped instead of being listed.
bool HOMMinigameHOTabbed::SkipRow(const ItemListEntry* row)
{
    if (!row || row->customData.empty())
        return false;
    std::string kind;
    std::string params;
    // For "tab[cup,key;map]" the kind is "tab" and params is "cup,key;map", which is cut below at
    // both separators into three names.
    util::SplitBrackets(row->customData, kind, params, '[', ']');
    kind = util::Trim(kind);
    if (util::EqualsNoCase(kind, "tab")) {
        HOMItem* tabItem = room ? FindItemByName(room->items, row->item) : nullptr;
        if (!tabItem) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find tab item '" << row->item << "' in room!!";
            return true;
        }
        // RestoreState reads the same rows again, so without its ClearTabs every tab would be
        // turned away here as a double.
        if (tabSets.Has(row->item)) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Tab '" << row->item << "' already exists!!";
            return true;
        }
        // Being a child of the tab item is what ties an object to its tab: ShowTab walks the
        // children and IsItemReady compares the parent. An unknown name is logged and the others
        // still join.
        for (const std::string& name : util::Tokenize(params, ",;")) {
            if (HOMItem* child = FindItemByName(room->items, name))
                tabItem->AddChild(child);
            else
                LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find item '" << name << "' in room!!";
        }
        if (tabItem->children.empty())
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: Tab item '" << row->item
                                             << "' does not have any children!!";
        auto* tab = new HOTAB_ITEMSET{row->item, tabItem};
        tabSets.Add(row->item, tab);
        tabs.push_back(tab);
        return true;
    }
    if (util::EqualsNoCase(kind, "trigger")) {
        // The target is stored without a check, as the row of the tab it names may come later in
        // the list. ActivateTrigger looks it up at the click.
        HOMItem* item = room ? FindItemByName(room->items, row->item) : nullptr;
        if (!item)
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find tab trigger item '" << row->item << "' in room!!";
        else if (params.empty())
            LOG_MSG(util::MSG_BADDATA, kLog) << "Tab trigger '" << row->item
                                             << "' needs a valid tab name to trigger!!";
        else
            triggers.push_back(std::make_unique<Trigger>(Trigger{item, params}));
        return true;
    }
    return false;
}

void HOMMinigameHOTabbed::SetupItems()
{
    // Old tabs have to go before the base set-up, because the tabs tested right after it are the
    // ones it has read through SkipRow.
    ClearTabs();
    HOMMinigameHO::SetupItems();
    if (!tabs.empty())
        SwitchTab(tabs.front(), true);
}

bool HOMMinigameHOTabbed::RestoreState(const MinigameInfo* row)
{
    if (!HOMMinigameHO::RestoreState(row))
        return false;
    ClearTabs();
    // SkipRow is called here just for its side effect of building tabs and triggers, so its result
    // is dropped.
    if (itemList)
        for (const ItemListEntry& entry : itemList->entries)
            SkipRow(&entry);
    // A restored scene starts on its first tab, whichever was current before. Having no tabs is
    // logged but does not fail the restore.
    if (tabs.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << (row ? row->Name : std::string()) << ": Failed to reload any tabs!!";
    else
        SwitchTab(tabs.front(), true);
    return true;
}

void HOMMinigameHOTabbed::SwitchTab(HOTAB_ITEMSET* tab, bool force)
{
    if (!tab)
        return;
    if (force || CanSwitchTab(tab)) {
        // currentTab is -1 until the target tab has been shown, so IsItemReady could not judge by
        // it; while this flag is set it lets the items of all tabs through.
        switching = true;
        currentTab = -1;
        for (size_t i = 0; i < tabs.size(); ++i) {
            // Every tab is passed, not just the old and the new one, so the outcome does not
            // depend on what was showing before.
            ShowTab(tabs[i], tabs[i] == tab, force);
            if (tabs[i] == tab)
                currentTab = static_cast<int32_t>(i);
        }
        switching = false;
    }
    UpdateProgress();
}

bool HOMMinigameHOTabbed::IsOpenItem(HOMItem* item)
{
    return IsListedItem(item, true) || FindGroupOfItem(item, true, nullptr);
}

// Unlisted children simply follow the tab. Listed ones show only while they are still open, so an
// object already found stays hidden when its tab comes back. A forced switch leaves the item
// animation out and changes visibility at once.
void HOMMinigameHOTabbed::ShowTab(HOTAB_ITEMSET* tab, bool active, bool force)
{
    if (!tab || !tab->item)
        return;
    HOMItem* tabItem = tab->item;
    // The item animation may take the tab item over and play the change.
    const auto removed = [&] { return itemAnim && !force && itemAnim->OnRemove(tabItem, 0); };
    const auto revealed = [&] { return itemAnim && !force && itemAnim->OnReveal(tabItem, 0); };
    if (!active && !removed())
        SetShown(tabItem, false);
    for (HOMItem* child : tabItem->children) {
        const bool listed = IsListedItem(child, false) || FindGroupOfItem(child, false, nullptr);
        if (!listed)
            SetShown(child, active);
        else if (!IsOpenItem(child))
            SetShown(child, false);
        else if (!active && !removed())
            SetShown(child, false);
        else if (active && !revealed())
            SetShown(child, true);
    }
    if (active && !revealed())
        SetShown(tabItem, true);
}

bool HOMMinigameHOTabbed::IsItemReady(HOMItem* item)
{
    if (!HOMMinigameHO::IsItemReady(item))
        return false;
    // Items outside any tab, and items whose parent is not a tab item, are not tied to a tab and
    // stay ready.
    if (switching || !item || !item->parent)
        return true;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]->item == item->parent)
            return static_cast<int32_t>(i) == currentTab;
    return true;
}

int32_t HOMMinigameHOTabbed::OnItemClick(HOMGameItem* clicked)
{
    // The base scene goes first: a click it has handled is not tried as a trigger.
    const int32_t result = HOMMinigameHO::OnItemClick(clicked);
    if (result != 0)
        return result;
    HOMItem* item = GetGameItem(clicked);
    if (!item)
        return 0;
    // The first trigger on the item decides. One that leads nowhere still uses up the click.
    for (const auto& trigger : triggers)
        if (trigger->item == item)
            return ActivateTrigger(*trigger) ? 1 : kClickSwallowed;
    return 0;
}

bool HOMMinigameHOTabbed::ActivateTrigger(const Trigger& trigger)
{
    if (tabs.empty())
        return false;
    // A tab name is tried before a step, so a tab actually named "+1" wins over moving one tab on.
    if (HOTAB_ITEMSET* tab = tabSets.Find(trigger.target)) {
        SwitchTab(tab, false);
        return true;
    }
    const std::string& target = trigger.target;
    if (target.size() >= 2 && (target[0] == '+' || target[0] == '-')) {
        const int32_t count = static_cast<int32_t>(tabs.size());
        const long n = std::strtol(target.c_str() + 1, nullptr, 10);
        // With 3 tabs, "+1" from tab 2 gives (2 + 1) % 3 = 0. "-4" from tab 0 gives 4 % 3 = 1,
        // then -1, which the loop lifts to 2. Text without a positive number leaves the tab as it
        // is.
        int32_t at = currentTab;
        if (n > 0 && target[0] == '+') {
            at = static_cast<int32_t>((at + n % count) % count); // a huge step must not overflow
        } else if (n > 0) {
            at -= static_cast<int32_t>(n % count);
            while (at < 0)
                at += count;
        }
        if (at != currentTab && at >= 0) {
            SwitchTab(tabs[static_cast<size_t>(at)], false);
            return true;
        }
    }
    LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find tab for trigger: "
                                     << (trigger.item ? trigger.item->name : std::string()) << "[" << target << "]";
    return false;
}

bool HOMMinigameHOTabbed::TabHasOpenItems(const HOTAB_ITEMSET* tab)
{
    if (!tab || !tab->item)
        return false;
    // When the interface has an item list, an open object counts only if it is listed there at the
    // moment, so a hint does not lead to something the player is not asked for.
    for (HOMItem* child : tab->item->children)
        if (IsOpenItem(child) && (!ui || !ui->HasItemList() || ui->ListsItem(child->name)))
            return true;
    return false;
}

bool HOMMinigameHOTabbed::TabHasHintTarget(const Trigger& trigger)
{
    if (!trigger.item || !trigger.item->IsVisible())
        return false;
    // A trigger with a named tab is worth a hint only if that tab is not current and holds open
    // objects.
    if (const HOTAB_ITEMSET* tab = tabSets.Find(trigger.target)) {
        const bool current = currentTab >= 0 && tabs[static_cast<size_t>(currentTab)] == tab;
        return !current && TabHasOpenItems(tab);
    }
    if (trigger.target.empty() || (trigger.target[0] != '+' && trigger.target[0] != '-'))
        return false;
    // For a step trigger it is enough that some other tab holds open objects, even if one step
    // does not reach it.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (static_cast<int32_t>(i) != currentTab && TabHasOpenItems(tabs[i]))
            return true;
    return false;
}

void HOMMinigameHOTabbed::CollectHintTargets(HOHintList& list)
{
    HOMMinigameHO::CollectHintTargets(list);
    for (const auto& trigger : triggers)
        if (TabHasHintTarget(*trigger))
            list.push_back(HOHintInfoTab(trigger->item));
}

int32_t HOMMinigameHOTabbed::HintPriority(int32_t kind)
{
    // Derived from the base value, so the order stays right if the base ranking is changed.
    return kind == HOHintInfoTab::kKind ? HOMMinigameHO::HintPriority(HOHintInfo::kCombination) + 1
                                        : HOMMinigameHO::HintPriority(kind);
}

void HOMMinigameHOTabbed::RunVariantHint(const HOHintInfo& hint)
{
    if (hint.kind == HOHintInfoTab::kKind)
        TabHint(hint.item);
    else
        HOMMinigameHO::RunVariantHint(hint);
}

void HOMMinigameHOTabbed::TabHint(HOMItem* trigger)
{
    if (trigger && room)
        room->HintItem(trigger, 0);
}

} // namespace hom
